#pragma once
// What the module reading and the module store share: which column of table
// nick each point array of the current module record holds, the module
// types whose SET2 brightness is stored with 128 added.

#include <QString>
#include <optional>
#include <vector>

#include "projectdb/database.h"

namespace module_record {

struct PointColumn {
  const char* column;
  std::vector<QString>* values;
};

// The point rows of a module, in ID order (the reading and the store open the
// same text with the code bound, so it is prepared once).
inline constexpr const char* kPointRows = "Select * From nick WHERE codice = ? Order by ID";

// The characters of a point's text (column testo) that the store keeps:
// all that the programming run sends of it, in two frames of 32.
inline constexpr int kLongestPointText = 64;
// The characters of a module name (column nome of table attive) that the
// store keeps, and of a point name (column nick, as wide).
inline constexpr int kLongestModuleName = 50;
inline constexpr int kLongestPointName = 50;
// An output's name as typed: the store adds a blank after it.
inline constexpr int kLongestOutputName = kLongestPointName - 1;
// The longest name point `point` takes as typed: the outputs (points 9 to
// 32, the module editor's output boxes) one less than the others.
inline constexpr int longestNameOfPoint(int point) {
  return point >= 9 && point <= 32 ? kLongestOutputName : kLongestPointName;
}

// The point arrays with the nick column each holds, PUNTI_ID first.
const std::vector<PointColumn>& pointColumns();

// Type code (characters 5-6 of a module code) of the modules whose SET2 with
// the code "ED" is stored with 128 added.
bool hasShiftedSet2(const QString& moduleCode);
// The largest such SET2 the store keeps as it is: one above is stored as
// this (with the 128 added, 255).
inline constexpr int kLargestShiftedSet2 = 127;
// The largest value of setting `k` (1 to 8) that the store keeps for module
// `moduleCode` when the setting carries the bus code `code`: 127 for a SET2
// stored shifted, none where the store keeps any value.
std::optional<int> largestKeptSetting(const QString& moduleCode, int k, const QString& code);
// SET2 as the record holds it, from the value stored for module
// `moduleCode`: on those types an "ED" value of 128 or more is stored with
// 128 added ("200ED" is 72ED, "128ED" is 0ED); every other value is read as
// stored. The module store adds the 128 again.
QString readSet2(const QString& moduleCode, const QString& stored);

// A number in its shortest decimal form, as the project stores numbers:
// whole numbers without a decimal point ("7", "2.5").
QString numberText(double v);

// Whether a point takes a project-wide output number (OUT_UNIVOCO): points
// 9 to 16 of every live module except type "28".
bool takesOutputNumber(const QString& moduleCode, double point);

// The ID of module `code`'s settings row (table attive), "" when it has
// none. A module whose type has no points is that row alone.
QString settingsRowId(const db::Connection& cn, const QString& code);

// Empties elements 1 to 4 of the three logic-group arrays.
void clearLogicGroups();
// Copies the logic groups of the first logiche_HW row of `rs` into the record
// and sets LOGICA_PRESENTE; does nothing when `rs` has no row.
void readLogicGroups(db::Recordset& rs);

}  // namespace module_record
