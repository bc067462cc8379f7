/*
 * Registers the carried font resource LMTR through InstallCarriedFont.
 */
#include "app/label_font.h"

namespace tarvelo {

QString InstallLabelFont(const ResourceSet& resources) { return InstallCarriedFont(resources, "LMTR"); }

}  // namespace tarvelo
