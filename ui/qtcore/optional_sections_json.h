#pragma once

#include <QJsonObject>

#include "core/calculation_file.h"
#include "ui/qtcore/json_section_reader.h"

// The calculation file's sections a calculation has once it took up what they hold: the spatial state, its strains
// and a rosette.
namespace tensora::OptionalSections {

// Each section the file has, its texts over the defaults; the first value of a wrong type stops the reader.
void Read(JsonSections::SectionReader& reader, Calculation& calculation);
// Each section the calculation has.
void Write(const Calculation& calculation, QJsonObject& root);

}  // namespace tensora::OptionalSections
