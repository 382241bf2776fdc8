#pragma once

// The file dialogs of the models' tests: they record what a screen asked (open or save, the suggested
// name, the kinds of file) and answer with the paths the test queued, at once or when a gate opens.

#include "plataforma/seletor_de_arquivos.h"

#include <deque>

namespace dromik::testing {

class Portao;

class FakeSeletorDeArquivos : public SeletorDeArquivos
{
public:
    struct Pedido {
        bool salvar = false;
        QString nomeSugerido; // of a save
        QList<FiltroDeArquivos> filtros;
    };

    QList<Pedido> pedidos; // in the order asked
    // The next answers; without one the clerk cancelled.
    std::deque<std::optional<QString>> caminhos;
    // When set, each answer waits for it to open: the dialog stays open until then.
    Portao *portao = nullptr;

    [[nodiscard]] QCoro::Task<std::optional<QString>> abrir(QList<FiltroDeArquivos> filtros) override;
    [[nodiscard]] QCoro::Task<std::optional<QString>> salvar(QString nomeSugerido,
                                                             QList<FiltroDeArquivos> filtros) override;

private:
    [[nodiscard]] QCoro::Task<std::optional<QString>> responder(Pedido pedido);
};

} // namespace dromik::testing
