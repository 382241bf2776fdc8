#pragma once

// The printer of the models' tests: it records every print job a screen starts and, on cue, fails one as
// a printer that cannot take it, or holds it until the test opens a gate.

#include "plataforma/impressora.h"

#include <QList>

#include <deque>
#include <optional>

namespace dromik::testing {

class Portao;

class FakeImpressora : public Impressora
{
public:
    struct Trabalho {
        QString nome;
        DocumentoImpresso documento;
    };

    QList<Trabalho> trabalhos; // in the order asked
    // How the next jobs end: a text fails the job with FalhaDeImpressao; without one a job prints.
    std::deque<std::optional<QString>> falhas;
    // When set, each job waits for it to open before it ends.
    Portao *portao = nullptr;

    [[nodiscard]] QCoro::Task<> imprimir(QString trabalho, DocumentoImpresso documento) override;
};

} // namespace dromik::testing
