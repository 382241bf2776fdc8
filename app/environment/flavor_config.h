#pragma once

#include "env_info.h"

#include <QColor>
#include <QString>

namespace dromik {

class SettingsController;

// The build flavors. Only QA is ever built.
enum class Flavor { PRODUCTION, QA };

// "Flavor.QA", "Flavor.PRODUCTION".
[[nodiscard]] QString flavorText(Flavor flavor);

// What the rest of the program reads through FlavorConfig: the base addresses, the default language and,
// once the root view exists, the settings controller.
struct FlavorValues {
    QString loginUrl;
    QString wmsCadastroRead;
    QString wmsCadastroCrud;
    QString wmsEmbarqueRead;
    QString wmsEmbarqueCrud;
    QString wmsRecebimentoRead;
    QString wmsRecebimentoCrud;
    QString planejadorUrl;
    QString agendamentoUrl;
    QString relatoriosUrl;
    QString wmsArmazemRead;
    QString locale = QStringLiteral("pt");
    SettingsController *settingsController = nullptr; // not owned

    [[nodiscard]] Urls urls() const;
    void setUrls(const Urls &urls);
};

// The process-wide flavor: its name and colour (the accent colour of the whole interface), the version
// and the values. The first construction makes the one instance; later ones return it unchanged.
class FlavorConfig
{
public:
    static FlavorConfig &create(Flavor flavor, const QString &name, const QColor &color, double version,
                                const FlavorValues &values);
    [[nodiscard]] static FlavorConfig *instance(); // null before the first construction
    // False in this build, and false before the instance exists.
    [[nodiscard]] static bool isProduction();

    Flavor flavor;
    QString name;
    QColor color;
    double version;
    FlavorValues values;

private:
    FlavorConfig(Flavor flavor, const QString &name, const QColor &color, double version, const FlavorValues &values);
};

} // namespace dromik
