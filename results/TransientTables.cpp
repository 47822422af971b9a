/*
 * Methods of the year-by-year results window that read result records, fill the table of years and
 * F, and write the raw data exports. Each export builds a yearlyexport::Shape from the simulation
 * count and the window's YearlyF. The shape is matched to the file number of the absolute or
 * relative temporary results.
 */
#include "parameters/clsArrayOutput.h"
#include "results/ProbabilityIntervals.h"
#include "results/YearlyExport.h"
#include "results/frmTransientResults.h"
#include "results/modGraphs.h"

void frmTransientResults::ResultsByYear(long Row, int Quantity, std::vector<double>& Values,
                                        short FileNum) const {
  ReadValues(Row, Quantity, Values, FileNum);
}

void frmTransientResults::LayOutTable(clsArrayOutput& table, bool absolute) {
  // Index 0 of tableBuilders is the absolute table and index 1 the relative one, as in the window
  // description. Every Trapped call below is reported under that builder's name.
  const char* procedure = Table().tableBuilders[absolute ? 0 : 1];
  const auto user = numbertext::NumberLocale::User();
  Trapped("SUB", procedure, [&] { table.Rows(TableRows()); });
  Trapped("SUB", procedure, [&] { table.Caption(GetCaption()); });
  Trapped("SUB", procedure, [&] {
    table.Cols(TableCols(2));
    table.Headings(1, "Year ");
    table.Headings(2, "Fishing mortality");
    table.FixedCols(1);
    table.ColAlignment(1, aoAlignCentre);
    table.ColWidth(1, absolute ? Table().absoluteColWidth : Table().relativeColWidth);
  });
  // Table cells are numbered from 1, so table row i + 1 shows year i and its F, from year 0 up.
  for (long i = 0; i < table.Rows(); ++i) {
    Trapped("SUB", procedure, [&] {
      table.Data(i + 1, 1, numbertext::Whole(i, user));
      table.Data(i + 1, 2, modGraphs::ValueText(f_.F(i), "0.0000", "No solution", user));
    });
  }
}

void frmTransientResults::WriteRawData(csv::CsvFile& file, bool absolute,
                                       const std::function<void(long)>& progress) {
  std::vector<std::string> names;
  // The names follow the order of Table().quantities, so they line up with the quantities as they
  // are stored in each simulation's records.
  for (const fcurve::Quantity& quantity : Table().quantities) {
    names.emplace_back(absolute ? quantity.absoluteName : quantity.relativeName);
  }
  // The absolute export reads YieldFileNum and the relative one reads YieldZeroFileNum.
  yearlyexport::WriteRawData(file, {NumSimulations(), f_.NumYears(), f_.All()}, names, absolute,
                             absolute ? YieldFileNum() : YieldZeroFileNum(), progress);
}

void frmTransientResults::SaveOneVariablevYear(const std::string& Label, short Count,
                                               csv::CsvFile& OutFile, short InFile) const {
  // Table().Q() gives how many quantities each simulation stores, so the export can step over the
  // other quantities' records.
  yearlyexport::WriteOneVariable(OutFile, {NumSimulations(), f_.NumYears(), f_.All()}, Label, Count,
                                 Table().Q(), InFile);
}
