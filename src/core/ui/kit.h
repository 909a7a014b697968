#pragma once

// Everything that a page is declared with.

#include "core/ui/choices.h"
#include "core/ui/entries.h"
#include "core/ui/layout.h"
#include "core/ui/page.h"
