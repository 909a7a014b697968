#pragma once

#include <QString>

namespace quillon {

class Workspace;

/// The configuration report, marked up: " #s ", " #h " and " #l " start a style, " #n " ends a
/// line and " #t " moves to the value column. Any other "#" is literal text.
///
/// A "#" of the configuration's own (in a title, comment, label or value) is written doubled, as
/// "##", so that no reader takes "Boiler #n2" for a line end: a reader turns "##" back into "#".
QString Build_report_text(Workspace& workspace);

}  // namespace quillon
