#pragma once

#include "model/SectionRec.h"
#include "section/ShapesDatabase.h"

#include <optional>
#include <string>

// Puts shape nameIndex of the database family into the section: its dimensions, area, inertia and
// plastic modulus into the fields that the section's type shows them in, and the choice into the
// section's AISC fields. A change of family first clears the flange and web thicknesses, which a pipe
// then leaves at 0. UnitsFamily is the data's unit system. Raises EConvertError (no field changed) when
// the shape's row lacks a number, EListError when there is no such shape.
void ChooseSteelShape(SectionRec& section, const ShapesDatabase& database, int family, int nameIndex, int UnitsFamily,
                      bool familyChanged = false);

// Finds the section's stored shape again by its family and name and refreshes the list position. When
// the database does not hold it, the section keeps every stored value and the message to show the user is
// returned.
std::optional<std::string> RestoreSteelShape(SectionRec& section, const ShapesDatabase& database);

// The position of the stored family in the family list, -1 when the list does not offer it.
int OfferedFamilyItem(int family);
