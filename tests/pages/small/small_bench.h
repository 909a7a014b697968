#pragma once

#include "store/small_store.h"
#include "support/bench.h"

namespace quillon {

/// A small instrument's standard configuration, with some values changed.
struct SmallBench : Bench {
    using Values = std::map<QString, int>;

    explicit SmallBench(const QString& designation, const Values& given = {}) : Bench(designation) {
        for (const auto& [name, value] : given)
            Value(name) = value;
    }

    SmallStore& store = workspace.small_store();
    const Model& model = workspace.model();
};

template <typename... Records>
std::vector<int> Values_of(const Records&... records) {
    return {records.value...};
}

/// The codes from 0 to `last` that pass the test.
template <typename Code = int>
std::vector<int> Codes_where(int last, const auto& is_offered) {
    std::vector<int> codes;
    for (int code = 0; code <= last; ++code) {
        if (is_offered(static_cast<Code>(code)))
            codes.push_back(code);
    }
    return codes;
}

inline std::pair<int, int> Limits_of(const Param& record) {
    return {record.limlo, record.limhi};
}

}  // namespace quillon
