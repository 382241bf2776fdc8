#include "leitura_sem_campo.h"

#include "components/campo_de_leitura.h"
#include "components/ui_port.h"
#include "localization/tr3.h"
#include "servicos.h"

#include <QKeyEvent>
#include <QQuickItem>
#include <QVariant>

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

bool ehEnter(const QKeyEvent &tecla)
{
    return tecla.key() == Qt::Key_Return || tecla.key() == Qt::Key_Enter;
}

// A key that types a character: what a scanner sends for each character of a code.
bool digita(const QKeyEvent &tecla)
{
    return !tecla.text().isEmpty() && tecla.text().front().isPrint();
}

} // namespace

LeituraSemCampo::LeituraSemCampo(QObject *parent)
    : LeituraSemCampo(Servicos::doProcesso().ui, Servicos::doProcesso().relogio, parent)
{ }

LeituraSemCampo::LeituraSemCampo(UiPort *ui, MedidorLeituraUnit::Relogio relogio, QObject *parent)
    : QObject(parent)
    , m_ui(ui)
    , m_relogio(std::move(relogio))
{ }

LeituraSemCampo::~LeituraSemCampo()
{
    setJanela(nullptr);
}

QString LeituraSemCampo::textoLeituraSemCampo()
{
    return tr3(u"Leitura não recebida: o campo Unit não estava selecionado."_s,
               u"Lectura no recibida: el campo Unit no estaba seleccionado."_s,
               u"Scan not taken: the Unit field was not selected."_s);
}

void LeituraSemCampo::setJanela(QQuickWindow *janela)
{
    if (m_janela == janela)
        return;
    if (m_janela)
        m_janela->removeEventFilter(this);
    m_janela = janela;
    if (m_janela)
        m_janela->installEventFilter(this);
    m_ultimaTecla.reset();
    m_retidas.clear();
    Q_EMIT janelaChanged();
}

bool LeituraSemCampo::focoEmCampoDeTexto() const
{
    const QQuickItem *foco = m_janela ? m_janela->activeFocusItem() : nullptr;
    if (!foco || !(foco->inherits("QQuickTextInput") || foco->inherits("QQuickTextEdit")) || !foco->isEnabled())
        return false;
    if (!foco->property("readOnly").toBool())
        return true;
    // A kit field held while its screen's send is out (Input.qml's `retido`) answers for what reaches it: it
    // sounds the alert itself.
    for (const QQuickItem *item = foco->parentItem(); item; item = item->parentItem()) {
        const QVariant retido = item->property("retido");
        if (retido.isValid())
            return retido.toBool();
    }
    return false;
}

bool LeituraSemCampo::reter(const QKeyEvent &tecla)
{
    const qint64 agora = m_relogio();
    const bool naRajada
        = m_ultimaTecla && agora - *m_ultimaTecla >= 0 && agora - *m_ultimaTecla < MedidorLeituraUnit::limitePadraoMs;
    if (tecla.isAutoRepeat() || (tecla.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        || focoEmCampoDeTexto()) {
        m_ultimaTecla.reset();
        return false;
    }
    if (ehEnter(tecla)) {
        m_ultimaTecla.reset();
        if (!naRajada)
            return false;
        if (m_ui)
            m_ui->alertarComToastFalha(textoLeituraSemCampo());
        return true;
    }
    if (!digita(tecla)) {
        m_ultimaTecla.reset();
        return false;
    }
    m_ultimaTecla = agora;
    // Letters and digits do nothing on a list or a button but start a plain list's search, which would turn
    // a scan's first character into a silent change of choice. A space presses a button or opens a list,
    // unless it comes inside a scan.
    return naRajada || tecla.key() != Qt::Key_Space;
}

bool LeituraSemCampo::eventFilter(QObject *alvo, QEvent *evento)
{
    if (alvo != m_janela || (evento->type() != QEvent::KeyPress && evento->type() != QEvent::KeyRelease))
        return QObject::eventFilter(alvo, evento);
    const auto &tecla = *static_cast<QKeyEvent *>(evento);
    if (evento->type() == QEvent::KeyRelease)
        return !tecla.isAutoRepeat() && m_retidas.remove(tecla.key());
    if (!reter(tecla))
        return false;
    m_retidas.insert(tecla.key());
    return true;
}

} // namespace dromik

#include "moc_leitura_sem_campo.cpp"
