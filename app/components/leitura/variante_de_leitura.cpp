/*
 * Plain defaults for a variant's hooks: the checks refuse nothing, and the steps after a refusal
 * or a drop do nothing.
 */
#include "variante_de_leitura.h"

#include "components/leitura/tela_de_leitura.h"

using namespace Qt::StringLiterals;

namespace dromik {

std::optional<QString> VarianteDeLeitura::verificarLeitura(const Leitura &)
{
    return std::nullopt;
}

QCoro::Task<std::optional<QString>> VarianteDeLeitura::consultarLeitura(Leitura)
{
    co_return std::nullopt;
}

VarianteDeLeitura::Envio VarianteDeLeitura::prepararLeitura(const Leitura &)
{
    // The empty `enviar` drops the read, so a variant that sends must override this.
    return {};
}

bool VarianteDeLeitura::leituraAceita(const QString &resposta) const
{
    return resposta == u"OK";
}

void VarianteDeLeitura::aposRecusaDaLeitura(const Leitura &) { }

void VarianteDeLeitura::leituraLargada(const Leitura &) { }

QCoro::Task<> VarianteDeLeitura::lerCodigo(TelaDeLeitura &tela, QString codigo)
{
    // No coroutine of its own: the caller awaits the reading screen's task directly.
    return tela.lerPelaEstrada(std::move(codigo));
}

void VarianteDeLeitura::aoRecusarOcupada(const QString &) { }

} // namespace dromik
