#pragma once

#include "seletor_de_arquivos.h"

class QFileDialog;

namespace dromik {

// The system's file dialog. It is not modal: the window stays usable while it is open.
class SeletorDeArquivosDoSistema : public SeletorDeArquivos
{
public:
    [[nodiscard]] QCoro::Task<std::optional<QString>> abrir(QList<FiltroDeArquivos> filtros) override;
    [[nodiscard]] QCoro::Task<std::optional<QString>> salvar(QString nomeSugerido,
                                                             QList<FiltroDeArquivos> filtros) override;

private:
    [[nodiscard]] static QCoro::Task<std::optional<QString>> escolher(QFileDialog *dialogo);
};

// The filters as the file dialog lists them: "Planilha (*.xlsx)", one kind per entry, several extensions
// of a kind side by side.
[[nodiscard]] QStringList filtrosDoDialogo(const QList<FiltroDeArquivos> &filtros);

} // namespace dromik
