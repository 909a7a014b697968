#pragma once

#include "core/ui/page.h"

namespace quillon {

/// The operator message, pass codes, operating pages and language of the BX630 and BZ630.
class RecorderOperatorPage : public Page {
public:
    explicit RecorderOperatorPage(Workspace& workspace);
};

/// What a TW420A offers its operator, and in which language.
class OperatingLevelPage : public Page {
public:
    explicit OperatingLevelPage(Workspace& workspace);
};

/// The pass codes of a TW420.
class SecurityAccessPage : public Page {
public:
    explicit SecurityAccessPage(Workspace& workspace);
};

/// The language of a TW420B.
class RecorderLanguagePage : public Page {
public:
    explicit RecorderLanguagePage(Workspace& workspace);
};

}  // namespace quillon
