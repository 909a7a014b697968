#pragma once

#include <QString>
#include <vector>

#include "report/report_layout.h"

class QPrinter;
class QWidget;

namespace quillon {

class ReportFonts;
class Translator;
class Workspace;

/// Asks, lets the user choose a printer or a PDF file, and prints the report. A printer that
/// fails throws an Error, after its job has been abandoned.
void Print_report(QWidget* parent, Workspace& workspace, const QString& text);

/// Prints pages already laid out on this printer's paper, showing which one is being printed.
void Print_pages(QPrinter& printer, const std::vector<ReportPage>& pages, const ReportFonts& fonts,
                 Translator& translator, QWidget* parent);

}  // namespace quillon
