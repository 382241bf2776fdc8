#pragma once

#include <QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace dromik {

// One kind of file a chooser offers: its name and its extensions, without the dot ("Planilha", {"xlsx"}).
struct FiltroDeArquivos {
    QString nome;
    QStringList extensoes;

    friend bool operator==(const FiltroDeArquivos &, const FiltroDeArquivos &) = default;
};

// How a screen lets the clerk choose a file of the machine: the application hands the system's file
// dialog in, tests a recording fake. The answer is a local path; nothing when the clerk cancelled.
class SeletorDeArquivos
{
public:
    virtual ~SeletorDeArquivos() = default;

    // An existing file to read, of one of the kinds.
    [[nodiscard]] virtual QCoro::Task<std::optional<QString>> abrir(QList<FiltroDeArquivos> filtros) = 0;
    // Where to write a file, starting from the suggested name; the first kind's extension is added to a
    // name typed without one.
    [[nodiscard]] virtual QCoro::Task<std::optional<QString>> salvar(QString nomeSugerido,
                                                                     QList<FiltroDeArquivos> filtros)
        = 0;
};

} // namespace dromik
