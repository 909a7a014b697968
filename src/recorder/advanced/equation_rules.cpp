#include "recorder/advanced/equation_rules.h"

#include <cmath>

#include "store/recorder_codes.h"

namespace quillon {
namespace {

constexpr std::pair<const char*, const char*> operator_signs[] = {
    {"none", ""},
    {"addition", "+   "},
    {"subtraction", "-   "},
    {"multiplication", "x   "},
    {"division", "/   "},
    {"high select", "Hi Select "},
    {"low select", "Lo Select "},
    {"median", "Median "},
    {"end", "Terminator "},
};

// A source that is not fitted leaves its list empty, and the previews say what the lists show.
bool Is_listed(const EnumParam& operand, const SourceMap& map) {
    return std::ranges::find(map, operand.value - operand.limlo) != map.end();
}

QString Maths_operand_text(const RecorderStore& store, int source) {
    if (source <= last_maths_signal)
        return Signal_name(source);
    const int constant = source - last_maths_signal;
    return QString::number(store.maths_constant[constant].value /
                           std::pow(10.0, store.maths_const_dp[constant].value));
}

QString Maths_operator_text(const EnumParam& record) {
    for (const auto& [word, sign] : operator_signs) {
        if (record.English_text().toLower() == word)
            return sign;
    }
    return "ERROR ";
}

}  // namespace

SourceMap Maths_signal_map(const RecorderStore& store, const Model& model) {
    SourceMap map = Maths_source_map(store, model);
    std::erase_if(map, [](int source) { return source > last_maths_signal; });
    return map;
}

Equation Recorder_maths_equation(const RecorderStore& store, int block) {
    return {store.maths_operand[block], store.maths_operator[block]};
}

Equation Recorder_logic_equation(const RecorderStore& store, int equation) {
    return {store.log_operand[equation], store.log_operator[equation]};
}

QString Recorder_maths_preview(const RecorderStore& store, const Model& model, int block) {
    const Equation equation = Recorder_maths_equation(store, block);
    const SourceMap sources = Maths_source_map(store, model);
    QString preview;
    for (int n = 1; equation.Uses_operand(n); ++n) {
        const EnumParam& operand = store.maths_operand[block][n];
        if (!operand.Is(no_source) && Is_listed(operand, sources))
            preview += Maths_operand_text(store, operand.value - operand.limlo) + "   ";
        if (equation.Uses_operator(n))
            preview += Maths_operator_text(store.maths_operator[block][n]);
    }
    return preview;
}

QStringList Recorder_logic_preview(const RecorderStore& store, const Model& model, int number) {
    const Equation equation = Recorder_logic_equation(store, number);
    const SourceMap sources = Digital_source_map(store, model);
    QStringList lines{"", "", ""};
    for (int n = 1; equation.Uses_operand(n); ++n) {
        QString& line = lines[(n - 1) / 2];
        const EnumParam& operand = store.log_operand[number][n];
        if (operand.English_text() != "none")
            line += (Is_listed(operand, sources) ? operand.Shown_text() : "") + ' ';
        if (!equation.Uses_operator(n))
            break;
        const EnumParam& joint = store.log_operator[number][n];
        if (joint.English_text().toLower() != "none")
            line += joint.Shown_text() + "  ";
    }
    return lines;
}

bool Logic_element_in_use(const RecorderStore& store, int equation, int element) {
    for (int earlier = 1; earlier < element; ++earlier) {
        if (store.logic_element[equation][earlier].Is(no_source, end_element))
            return false;
    }
    return true;
}

void Force_humidity_input_types(RecorderStore& store, int block) {
    if (!store.maths_function[block].Is(Tw420Maths::humidity))
        return;
    for (const int bulb : {1, 2})
        store.tw420_maths_input[block][bulb].type.Set(MathsInputType::source);
}

}  // namespace quillon
