#include "recorder/advanced/advanced_page.h"

namespace quillon {

RecorderAdvancedPage::RecorderAdvancedPage(Workspace& workspace, Names names, Caption title)
    : RecorderAdvancedPage(workspace,
                           workspace.model().Is(ModelIndex::tw420) ? names.tw420 : names.bz630,
                           std::move(title)) {}

RecorderAdvancedPage::RecorderAdvancedPage(Workspace& workspace, const char* name, Caption title)
    : Page(workspace, name, std::move(title)),
      workspace_(workspace),
      store_(workspace.recorder_store()),
      model_(workspace.model()) {}

Dynamic<SourceMap> RecorderAdvancedPage::Sources(SourceMap (*map)(const RecorderStore&,
                                                                  const Model&)) const {
    return [this, map] { return map(store_, model_); };
}

List RecorderAdvancedPage::Digital_source_list(QString name, Ref<EnumParam> record) const {
    return Fitted_list(std::move(name), std::move(record), workspace_, Digital_source_map);
}

}  // namespace quillon
