#pragma once

// The console lines of a test, caught for as long as one of these lives: the handler and the category filter
// go back to what they were when it ends, however the test leaves (a QFAIL returns early).

#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>

namespace dromik::testing {

class CapturaDeLog
{
public:
    // `categoriaComDebug`: a category whose debug lines are wanted whatever QT_LOGGING_RULES says (the test run
    // turns debug off).
    explicit CapturaDeLog(const char *categoriaComDebug = nullptr)
        : m_categoriaComDebug(categoriaComDebug)
    {
        instancia() = this;
        if (m_categoriaComDebug)
            m_filtroAnterior = QLoggingCategory::installFilter(&CapturaDeLog::filtrar);
        m_anterior = qInstallMessageHandler(&CapturaDeLog::capturar);
    }
    ~CapturaDeLog()
    {
        qInstallMessageHandler(m_anterior);
        if (m_categoriaComDebug)
            QLoggingCategory::installFilter(m_filtroAnterior);
        instancia() = nullptr;
    }
    CapturaDeLog(const CapturaDeLog &) = delete;
    CapturaDeLog &operator=(const CapturaDeLog &) = delete;

    // The lines caught so far as "category: message".
    [[nodiscard]] QStringList linhas() const
    {
        const QMutexLocker lock(&m_mutex);
        return m_linhas;
    }

    // The messages caught so far, without their category.
    [[nodiscard]] QStringList mensagens() const
    {
        const QMutexLocker lock(&m_mutex);
        return m_mensagens;
    }

private:
    static CapturaDeLog *&instancia()
    {
        static CapturaDeLog *atual = nullptr;
        return atual;
    }

    static void filtrar(QLoggingCategory *categoria)
    {
        CapturaDeLog *self = instancia();
        if (!self)
            return;
        if (self->m_filtroAnterior)
            self->m_filtroAnterior(categoria);
        if (qstrcmp(categoria->categoryName(), self->m_categoriaComDebug) == 0)
            categoria->setEnabled(QtDebugMsg, true);
    }

    static void capturar(QtMsgType, const QMessageLogContext &contexto, const QString &mensagem)
    {
        CapturaDeLog *self = instancia();
        if (!self)
            return;
        const QMutexLocker lock(&self->m_mutex);
        self->m_linhas << QString::fromLatin1(contexto.category) + QStringLiteral(": ") + mensagem;
        self->m_mensagens << mensagem;
    }

    const char *m_categoriaComDebug = nullptr;
    QLoggingCategory::CategoryFilter m_filtroAnterior = nullptr;
    QtMessageHandler m_anterior = nullptr;
    mutable QMutex m_mutex;
    QStringList m_linhas;
    QStringList m_mensagens;
};

} // namespace dromik::testing
