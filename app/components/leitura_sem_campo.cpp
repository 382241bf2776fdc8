#include "leitura_sem_campo.h"

#include "components/campo_de_leitura.h"
#include "components/ui_port.h"
#include "localization/tr3.h"
#include "servicos.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QVariant>

#include <algorithm>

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
    m_janela = janela;
    // Watched from the application: a shortcut (a dialog's Enter) is offered the key before the window, and
    // the offer goes to the focused item; and the window's own filters (the keyboard under a dialog) come
    // after, so a scan's keys are seen even where one of them keeps them.
    if (QCoreApplication *app = QCoreApplication::instance(); app && m_janela)
        app->installEventFilter(this);
    else if (app)
        app->removeEventFilter(this);
    m_ultimaTecla.reset();
    m_retidas.clear();
    m_enterRecusado = false;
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

void LeituraSemCampo::depoisDaPressao(QQuickItem *pressionado)
{
    if (!pressionado || !m_janela || pressionado->window() != m_janela || CampoDeLeitura::contem(pressionado))
        return;
    // A tap into a text field is the clerk's choice of field, and a list or a dialog opened by the press has
    // the keyboard for a reason of its own.
    if (!CampoDeLeitura::tecladoLivre(pressionado) || !CampoDeLeitura::tecladoLivre(m_janela->activeFocusItem())
        || popupAberto())
        return;
    if (QQuickItem *campo = CampoDeLeitura::maisProximo(pressionado))
        campo->forceActiveFocus(Qt::OtherFocusReason);
}

bool LeituraSemCampo::popupAberto() const
{
    // The popups' items live in the window's overlay, near the top of its tree.
    QList<QQuickItem *> nivel{m_janela->contentItem()};
    for (int profundidade = 0; profundidade < 3 && !nivel.isEmpty(); ++profundidade) {
        QList<QQuickItem *> abaixo;
        for (QQuickItem *item : std::as_const(nivel)) {
            if (item->inherits("QQuickOverlay")) {
                const QList<QQuickItem *> filhos = item->childItems();
                return std::any_of(filhos.begin(), filhos.end(), [](const QQuickItem *filho) {
                    return filho->isVisible() && filho->inherits("QQuickPopupItem");
                });
            }
            abaixo += item->childItems();
        }
        nivel = abaixo;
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

bool LeituraSemCampo::daJanela(const QObject *alvo) const
{
    if (!m_janela)
        return false;
    const auto *item = qobject_cast<const QQuickItem *>(alvo);
    return alvo == m_janela || (item && item->window() == m_janela);
}

bool LeituraSemCampo::eventFilter(QObject *alvo, QEvent *evento)
{
    if (evento->type() == QEvent::ShortcutOverride && daJanela(alvo)) {
        auto &tecla = *static_cast<QKeyEvent *>(evento);
        // A scan's Enter under a dialog would answer it: refused here, it is kept from the shortcut and from
        // the window, which gets the same key next.
        if (ehEnter(tecla) && !tecla.isAutoRepeat() && reter(tecla)) {
            m_enterRecusado = true;
            tecla.accept();
            return true;
        }
        return QObject::eventFilter(alvo, evento);
    }
    if (alvo == m_janela && (evento->type() == QEvent::MouseButtonRelease || evento->type() == QEvent::TouchEnd)) {
        // What the press landed on is known now, and what it does is done once the release is delivered.
        auto *ponteiro = static_cast<QPointerEvent *>(evento);
        QPointer<QQuickItem> pressionado = ponteiro->points().isEmpty()
            ? nullptr
            : qobject_cast<QQuickItem *>(ponteiro->exclusiveGrabber(ponteiro->points().constFirst()));
        QMetaObject::invokeMethod(
            this, [this, pressionado] { depoisDaPressao(pressionado); }, Qt::QueuedConnection);
        return QObject::eventFilter(alvo, evento);
    }
    if (alvo != m_janela || (evento->type() != QEvent::KeyPress && evento->type() != QEvent::KeyRelease))
        return QObject::eventFilter(alvo, evento);
    const auto &tecla = *static_cast<QKeyEvent *>(evento);
    if (evento->type() == QEvent::KeyRelease)
        return !tecla.isAutoRepeat() && m_retidas.remove(tecla.key());
    const bool jaRecusado = m_enterRecusado && ehEnter(tecla);
    m_enterRecusado = false;
    if (!jaRecusado && !reter(tecla))
        return false;
    m_retidas.insert(tecla.key());
    return true;
}

} // namespace dromik

#include "moc_leitura_sem_campo.cpp"
