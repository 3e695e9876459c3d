// The footer file podskazki/2-3-1.pds: the credit line at the bottom of the main window, stored with
// every byte moved up by kTextShift.
#pragma once

#include "text/textfile.h"

#include <string>

namespace kuzbrik {

// podskazki/2-3-1.pds in the data folder, the folder and the file matched ignoring case.
std::string footerFilePath(const std::string& dataDir);

// The credit text: the file's first line unshifted, read as Windows-1251, or as UTF-8
// when it is valid UTF-8. Further lines are not read. A missing file gives an empty text, no error.
FileResult readFooter(const std::string& path);

} // namespace kuzbrik
