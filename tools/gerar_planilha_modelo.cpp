// Writes the offline reading's template, assets/lib/assets/planilha.xlsx, with the program's own writer:
//   cmake --build --preset dev --target gerar_planilha_modelo
//   build/dev/app/features/leitura_offline/gerar_planilha_modelo assets/lib/assets/planilha.xlsx

#include "xlsx_pasta.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <QTextStream>

using namespace Qt::StringLiterals;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList argumentos = app.arguments();
    if (argumentos.size() != 2) {
        QTextStream(stderr) << "usage: gerar_planilha_modelo <file.xlsx>\n";
        return 2;
    }
    // A1 holds UNIT so that a load skips the header row.
    auto planilha = dromik::xlsx::PastaDeTrabalho::nova();
    planilha.escrever(u"Plan1"_s, {{1, 1, u"UNIT"_s}, {1, 2, u"OBSERVAÇÃO"_s}});
    QSaveFile arquivo(argumentos.at(1));
    const QByteArray bytes = planilha.bytes();
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(bytes) != bytes.size() || !arquivo.commit()) {
        QTextStream(stderr) << arquivo.errorString() << '\n';
        return 1;
    }
    return 0;
}
