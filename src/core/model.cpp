#include "core/model.h"

#include "core/error.h"

namespace quillon {
namespace {

using enum ModelIndex;

constexpr ImageBounds small_memory{34, 447, 511};
constexpr ImageBounds profile_memory{1, 1762, 1762};
constexpr ImageBounds tw420_memory{1, 1540, 3020, 2125, 3020};

// clang-format off
constexpr Model models[] = {
    {q420,  "Q420",   "",           "Controller",             Family::small,      "420",  9600, small_memory},
    {q630,  "Q630",   "E420, E630", "Controller",             Family::small,      "630",  9600, {34, 379, 511}},
    {q860,  "Q860",   "Q861, Q865", "Template controller",    Family::controller, "860", 19200, {1, 923, 923}},
    {q730,  "Q730",   "Q738",       "Template controller",    Family::controller, "730", 19200, profile_memory},
    {q740,  "Q740",   "",           "Profile controller",     Family::controller, "740", 19200, profile_memory},
    {q470,  "Q470",   "",           "Totalising indicator",   Family::small,      "470",  9600, small_memory},
    {q480,  "Q480",   "",           "Totalising indicator",   Family::small,      "480",  9600, small_memory},
    {y470,  "Y470",   "",           "Indicator",              Family::small,      "y47",  9600, small_memory},
    {y480,  "Y480",   "",           "Indicator",              Family::small,      "y48",  9600, small_memory},
    {to420, "TO420",  "",           "Two-pen recorder",       Family::small,      "to4",  9600, {50, 316, 511}},
    {tw420, "TW420B", "",           "Chart recorder",         Family::recorder,   "twb",  9600, tw420_memory, RecorderVariant::b},
    {tw420, "TW420A", "",           "Chart recorder",         Family::recorder,   "twa",  9600, tw420_memory, RecorderVariant::a},
    {bx630, "BX630",  "TW630B",     "Multi-channel recorder", Family::recorder,   "bx6", 19200, {1, 3050, 3060}},
    {bz630, "BZ630",  "TW630A",     "Multi-channel recorder", Family::recorder,   "bz6", 19200, {1, 7551, 7561}},
};
// clang-format on

}  // namespace

QString Model::Database_file() const {
    return QString(designation).toLower() + ".db";
}

QString Model::Standard_file() const {
    return QString(designation).toLower() + "std." + extension;
}

QString Model::Help_file() const {
    if (family == Family::small)
        return "help/small.md";
    return family == Family::recorder ? "help/recorder.md" : "help/controller.md";
}

std::span<const Model> All_models() {
    return models;
}

const Model& Model_named(const QString& designation) {
    for (const Model& model : models) {
        if (designation.compare(model.designation, Qt::CaseInsensitive) == 0)
            return model;
    }
    throw Error(QString("There is no model \"%1\".").arg(designation));
}

}  // namespace quillon
