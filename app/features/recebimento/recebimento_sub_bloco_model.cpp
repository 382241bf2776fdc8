/*
 * Turns the user's rights into cards, and a tapped card into a reading mode or a pushed page. A
 * code confirmed on the reading screen arrives through lerCodigo at onEnterUnit, which only keeps
 * it in the field; codigoUnit later hands over whatever the field then holds. `m_unitLida`
 * remembers the kept code between onEnterUnit and the next edit, so that aoEditarUnit can tell a
 * fresh scan from the text already there.
 */
#include "recebimento_sub_bloco_model.h"

#include "api/api.h"
#include "components/porta/ui_port.h"
#include "localization/tr3.h"
#include "servicos.h"

using namespace Qt::StringLiterals;

namespace dromik {

const QUrl RecebimentoSubBlocoModel::paginaUnitario(u"qrc:/Dromik/Recebimento/RecebimentoUnitario.qml"_s);
const QUrl RecebimentoSubBlocoModel::paginaV58(u"qrc:/Dromik/Recebimento/RecebimentoV58.qml"_s);

RecebimentoSubBlocoModel::RecebimentoSubBlocoModel(QObject *parent)
    : RecebimentoSubBlocoModel(Servicos::doProcesso(), parent)
{ }

RecebimentoSubBlocoModel::RecebimentoSubBlocoModel(const Servicos &servicos, QObject *parent)
    : ArmazenagemNota(servicos, parent)
    , m_tela(new TelaDeLeitura(servicos, *this, this))
{
    // The reading screen's focus requests leave through the same signal that onEnterUnit emits, so
    // the page has one signal to listen to.
    connect(m_tela, &TelaDeLeitura::focoNaUnit, this, &RecebimentoSubBlocoModel::focoNaUnit);
}

QStringList RecebimentoSubBlocoModel::checkRecursoRecebimento() const
{
    QStringList cartoes;
    // Each right adds its own cards, so the same card may come twice.
    if (m_api.verificarRecursoUsuario(u"func-recebimento-em-massa"_s))
        cartoes << cartaoSelecionarNota << cartaoColetarUnit << cartaoUnitario;
    if (m_api.verificarRecursoUsuario(u"func-recebimento-unitario-automatico"_s))
        cartoes << cartaoUnitario;
    if (m_api.verificarRecursoUsuario(u"func-recebimento-unitario-manual"_s))
        cartoes << cartaoV58;
    return cartoes;
}

// The two modes work without a UI port; the two pages need one to be pushed on. An unknown card
// does nothing.
void RecebimentoSubBlocoModel::abrirCartao(const QString &cartao)
{
    if (cartao == cartaoSelecionarNota)
        setSelecionarNota();
    else if (cartao == cartaoColetarUnit)
        setColetarUnit();
    else if (m_ui && cartao == cartaoUnitario)
        m_ui->empilhar(paginaUnitario);
    else if (m_ui && cartao == cartaoV58)
        m_ui->empilhar(paginaV58);
}

void RecebimentoSubBlocoModel::setColetarUnit()
{
    m_coletarUnit = true;
    setModo(false);
}

void RecebimentoSubBlocoModel::aoEditarUnit()
{
    // With "ABC" kept, a field of "ABCX" becomes "X". Any edit that does not extend the kept code,
    // such as deleting its last letter, is left as typed.
    QString texto = m_tela->unit()->text();
    // The field keeps the read code for CONFIRMAR, so a scanner types the next code after it.
    if (!m_unitLida.isEmpty() && texto.size() > m_unitLida.size() && texto.startsWith(m_unitLida))
        texto.remove(0, m_unitLida.size());
    // Forgotten at the first edit, so the prefix is cut only once: the letters that follow "X"
    // simply append to it.
    m_unitLida.clear();
    m_tela->unit()->reescrever(texto);
}

QCoro::Task<> RecebimentoSubBlocoModel::onEnterUnit(QString codigo)
{
    // Nothing is sent yet: the invoice of the unit is stored on "CONFIRMAR".
    m_unitLida = codigo.toUpper();
    // The field gets the very string held in `m_unitLida`, because aoEditarUnit finds the kept
    // code by a case-sensitive prefix match.
    m_tela->unit()->reescrever(m_unitLida);
    if (m_ui)
        m_ui->toastSucesso(
            tr3(u"Unit armazenada com sucesso"_s, u"Unit almacenada con éxito"_s, u"Unit stored successfully"_s));
    Q_EMIT focoNaUnit();
    Q_EMIT changed();
    co_return;
}

bool RecebimentoSubBlocoModel::ofereceNota(const Nfxml &nf) const
{
    // Only the exact text "1" hides an invoice; an empty or different value is still offered.
    return nf.notafinalizada != u"1";
}

QString RecebimentoSubBlocoModel::placaDe(const Nfxml &nf) const
{
    return nf.placaValida();
}

QString RecebimentoSubBlocoModel::textoSucesso() const
{
    return tr3(u"Nota armazenada com sucesso"_s, u"GD almacenada con éxito"_s, u"NF stored successfully"_s);
}

std::optional<QString> RecebimentoSubBlocoModel::codigoUnit() const
{
    // Trimmed in the same way as in temUnit, so a value comes back exactly when temUnit is true.
    const QString codigo = m_tela->unit()->text().trimmed();
    if (codigo.isEmpty())
        return std::nullopt;
    return codigo;
}

bool RecebimentoSubBlocoModel::temUnit() const
{
    // Blanks alone are no code: nothing empty is ever sent.
    return !m_tela->unit()->text().trimmed().isEmpty();
}

void RecebimentoSubBlocoModel::aoLimpar()
{
    m_coletarUnit = false;
    // The kept code goes together with the field's text, or a later code beginning with it would
    // lose those letters.
    m_unitLida.clear();
    m_tela->unit()->reescrever(QString());
}

} // namespace dromik

#include "moc_recebimento_sub_bloco_model.cpp"
