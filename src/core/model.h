#pragma once

#include <QString>
#include <span>

namespace quillon {

enum class ModelIndex {
    q420 = 0,
    q470 = 1,
    bx630 = 2,
    bz630 = 3,
    y470 = 4,
    y480 = 5,
    q480 = 6,
    q860 = 7,
    q630 = 8,
    q730 = 11,
    q740 = 12,
    tw420 = 13,
    to420 = 15,
};

enum class RecorderVariant { none, a, b };

/// Which of the three stores holds a model's configuration.
enum class Family { small, recorder, controller };

/// The addresses of an instrument's memory that hold its configuration.
struct ImageBounds {
    int image_first = 0;
    int image_last = 0;
    int image_bound = 0;         ///< The highest address of the memory image.
    int image_second_first = 0;  ///< Only the TW420 has a second range.
    int image_second_last = 0;
};

struct Model {
    ModelIndex model_index;
    const char* designation;
    const char* other_designations;
    const char* kind;
    Family family;
    const char* extension;
    int baud_rate;
    ImageBounds bounds;
    RecorderVariant recorder_variant = RecorderVariant::none;

    /// Whether this is one of `models`.
    bool Is(std::same_as<ModelIndex> auto... models) const {
        return ((model_index == models) || ...);
    }

    QString Database_file() const;
    QString Standard_file() const;
    QString Help_file() const;
};

std::span<const Model> All_models();

/// Finds a model by its designation in any case, or throws.
const Model& Model_named(const QString& designation);

}  // namespace quillon
