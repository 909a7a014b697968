// Writes a model's standard configuration from the "standard" column of its database.

#include <QCoreApplication>
#include <iostream>

#include "core/error.h"
#include "store/configuration.h"

using namespace quillon;

namespace {

void Take_standard_value(const Parameter& parameter) {
    const TemplateRow& row = parameter.row();
    bool fits = false;
    if (TextParam* record = parameter.text()) {
        record->text = To_instrument_text(row.standard.toString());
        fits = record->text.size() <= record->length;
    } else {
        parameter.number()->value = row.standard.toInt(&fits);
        fits = fits && row.limits.Admit(parameter.number()->value);
    }
    if (!fits)
        throw Error(QString("The standard value of \"%1\" is outside its limits.").arg(row.name));
}

}  // namespace

int main(int argc, char* argv[]) {
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4) {
        std::cerr << "usage: quillon-write-standard MODEL DATABASE OUTPUT\n";
        return 2;
    }

    try {
        const Model& model = Model_named(arguments[1]);
        Configuration configuration(model, Read_model_database(arguments[2], model));
        for (const Parameter& parameter : configuration.parameters())
            Take_standard_value(parameter);
        configuration.trailer().config_title =
            QString("%1 company standard").arg(model.designation);
        configuration.trailer().config_id = model.designation;
        Save_configuration(configuration, arguments[3]);
    } catch (const Error& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
