#pragma once

#include "recorder/fields.h"

namespace quillon {

/// What the advanced pages of the BZ630 and TW420A have in common.
class RecorderAdvancedPage : public Page {
protected:
    /// The page's name on each of the two models.
    struct Names {
        const char* bz630;
        const char* tw420;
    };

    RecorderAdvancedPage(Workspace& workspace, Names names, Caption title);
    RecorderAdvancedPage(Workspace& workspace, const char* name, Caption title);

    bool Is_tw420() const { return model_.Is(ModelIndex::tw420); }

    /// One of the source maps, as the hardware stands at each refresh.
    Dynamic<SourceMap> Sources(SourceMap (*map)(const RecorderStore&, const Model&)) const;
    List Digital_source_list(QString name, Ref<EnumParam> record) const;

    const Workspace& workspace_;
    RecorderStore& store_;
    const Model& model_;
};

}  // namespace quillon
