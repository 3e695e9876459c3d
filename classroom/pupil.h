// Who is handing in: the login name of the account, which names the pupil's folder in a class, and
// the name the pupil typed once to be shown by.
#pragma once

#include "text/result.h"

#include <string>

namespace kuzbrik::classroom {

struct Pupil {
    std::string login;       // names the pupil's folder under сдано/
    std::string displayName; // "Иванов Петя"; empty until the pupil types it
};

// The login name of the account the program runs as (the password database, then $USER, $LOGNAME).
std::string currentLogin();

// Whether the name can name a pupil's folder: 1..64 bytes of UTF-8, no '/', no control characters,
// not "." or ".." and not starting with '.' or '-'. Logins and names a teacher types for imports
// (Cyrillic ones too) pass; nothing that could step out of сдано/ does.
bool isValidPupilName(const std::string& name);

// A display name as it is stored: blanks at the ends dropped, control characters removed, at most
// 80 characters. Empty when nothing is left.
std::string cleanDisplayName(const std::string& typed);

} // namespace kuzbrik::classroom
