#pragma once

// The exports write the report in Windows-1252. An instrument's text may hold any byte, so each
// byte reads as the one character that the exports write back as that byte: the five bytes that
// Windows-1252 leaves undefined read as the control characters of the same number.

#include <QChar>
#include <optional>

namespace quillon {

QChar From_code_page(char byte);

/// The byte of a character, or nothing for a character that the code page lacks.
std::optional<char> To_code_page(QChar character);

}  // namespace quillon
