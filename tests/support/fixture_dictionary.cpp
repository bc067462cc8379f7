/*
 * Builds the dictionary's resources in memory from sources a test writes, and keeps two fixtures
 * that are made on first use. BuildFixture hands the sources to builder::Build, with the documents
 * map serving as the document reader, and files every resource it returns under the type "DATS".
 * SmallDictionary returns sources, not resources, so a test can build them as they are or change
 * them first. LearnerDictionary returns resources that are already built. Both are function-local
 * statics, so each is made once per test process.
 */
#include "tests/support/fixture_dictionary.h"

#include "tools/resource_builder/builder.h"

namespace tarvelo::testing {

MemoryResources BuildFixture(const FixtureSources& sources) {
  builder::Sources s;
  s.turkish = sources.turkish;
  s.bulgarian = sources.bulgarian;
  // The lambda captures `sources` by reference, which holds because Build calls it only before
  // returning. A name missing from the map throws SourceError, which the builder reports as
  // "document NAME: no such document" at the entry's line.
  s.read_document = [&](const std::string& name) {
    const auto it = sources.documents.find(name);
    if (it == sources.documents.end()) throw builder::SourceError("no such document");
    return it->second;
  };
  MemoryResources resources;
  // Each resource keeps the name the builder gave it, such as DAT2 or IDX5.
  for (auto& [name, bytes] : builder::Build(s)) resources.Add("DATS", name, bytes);
  return resources;
}

const FixtureSources& SmallDictionary() {
  static const FixtureSources sources = [] {
    FixtureSources f;
    // The lines are not in sorted order, since the builder sorts the entries itself. "\\n" in the
    // C++ source is a backslash and an n, which the builder turns into a line break between two
    // senses.
    f.turkish =
        "zürriyet\tпотомство\n"
        "aba\t1. аба, груб вълнен плат\\n2. абаджийска дреха\taba.rtf\n"
        "abajur\tабажур\n"
        "acaba\tдали, нима\n"
        "aç\tгладен\n"
        "adlî\tсъдебен, юридически\n"
        "alışveriş\tпазаруване\n"
        "alış-veriş\tтърговия\n"
        "İstanbul\tИстанбул\n"
        "ılık\tхладък\n"
        "jür\tжури\n"
        "kaba\tгруб\n"
        "kalabalık\tтълпа\n"
        "kale\tкрепост\n"
        "kalem\tмолив\tkalem.rtf\n"
        "müşteri\tклиент\n"
        "müşteri\tпостоянен клиент\n"
        "şehir\tград\n"
        "yürürlük\tсила\n";
    f.bulgarian =
        "яхта\tyat\n"
        "а\tya, ve\n"
        "а пък\tya da\n"
        "Германия\tAlmanya\n"
        "кавал\tkaval\n"
        "кал\tçamur\n"
        "календар\ttakvim\n"
        "по-рано\tdaha önce\n"
        "поразителен\tçarpıcı\n"
        "шеф\tşef\n";
    // aba.rtf has no line end and kalem.rtf ends in CR LF. The builder trims both and appends one
    // CR LF to each.
    f.documents["aba.rtf"] = "{\\rtf1\\ansi\\ansicpg1251 {\\f0 aba}\\par }";
    f.documents["kalem.rtf"] = "{\\rtf1\\ansi kalem\\par }\r\n";
    return f;
  }();
  return sources;
}

const MemoryResources& LearnerDictionary() {
  // Built on the first call only, so any builder error shows up in the first test that asks for
  // this fixture.
  static const MemoryResources resources = [] {
    FixtureSources f;
    f.turkish =
        "aba\tаба\n"
        "ev\tкъща, дом\n"
        "kitap\tкнига\\nтом\n"
        "okul\tучилище\n";
    f.bulgarian =
        "а\tya, ve\n"
        "книга\tkitap\n"
        "къща\tev\n";
    return BuildFixture(f);
  }();
  return resources;
}

}  // namespace tarvelo::testing
