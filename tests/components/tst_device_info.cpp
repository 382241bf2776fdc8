// The device information dialog's model: the device part, and the nine service checks against the fake
// back end with a scripted clock (times, colours, order, labels, failures, answers that come too late).
#include "components/telas/device_info_model.h"
#include "environment/flavor_config.h"
#include "settings/settings_controller.h"
#include "startup.h"
#include "support/api_de_teste.h"
#include "support/programa_de_testes.h"
#include "support/servicos_de_teste.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QLoggingCategory>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <thread>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QColor verde = QColor::fromRgba(0xFF4CAF50);
const QColor vermelho900 = QColor::fromRgba(0xFFB71C1C);

// Every read moves time on by `passo` microseconds, so each check, timed by two reads, takes `passo`.
struct RelogioFalso {
    qint64 agora = 0;
    qint64 passo = 0;
    int leituras = 0;
};

struct Modelo {
    Modelo(Api *api, Api::Enderecos enderecos, qint64 passo = 0)
        : relogio(std::make_shared<RelogioFalso>(RelogioFalso{.passo = passo}))
        , model(std::make_unique<DeviceInfoModel>(servicosDeTeste(api), std::move(enderecos),
                                                  [r = relogio] {
                                                      ++r->leituras;
                                                      return r->agora += r->passo;
                                                  }))
        , tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest)
    { }

    [[nodiscard]] QString texto(int row) const
    {
        return model->data(model->index(row), DeviceInfoModel::ResultTextRole).toString();
    }
    [[nodiscard]] QColor cor(int row) const
    {
        return model->data(model->index(row), DeviceInfoModel::ResultColorRole).value<QColor>();
    }
    [[nodiscard]] QString rotulo(int row) const
    {
        return model->data(model->index(row), DeviceInfoModel::LabelRole).toString();
    }

    std::shared_ptr<RelogioFalso> relogio;
    std::unique_ptr<DeviceInfoModel> model;
    QAbstractItemModelTester tester;
};

fake::ScriptedReply pagina(int status = 200)
{
    return fake::ScriptedReply{.status = status, .contentType = "text/html", .body = "<html></html>"};
}

QByteArray cabecalho(const fake::RecordedRequest &request, std::string_view name)
{
    return QByteArray::fromStdString(request.header(name).value_or("<none>"));
}

QString semSeparadores(QString endereco)
{
    return endereco.remove(u':').remove(u'/');
}

} // namespace

class TestDeviceInfo : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_data;
    std::unique_ptr<fake::FakeBackend> m_server;
    QString m_base;

    static SettingsController &settings() { return *FlavorConfig::instance()->values.settingsController; }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(QFile::copy(QStringLiteral(DROMIK_SOURCE_DIR "/assets/.env"), m_data.filePath(u".env"_s)));
        iniciarConfiguracao(m_data.path());
        // Every failed check logs its reason; the rows are what is checked here.
        QLoggingCategory::setFilterRules(u"dromik.deviceinfo.warning=false"_s);
    }

    void init()
    {
        m_server = std::make_unique<fake::FakeBackend>();
        m_server->setDefaultReply(pagina());
        m_base = QString::fromStdString(m_server->baseUrl());
        settings().changeLocale(u"pt"_s);
    }

    void cleanup() { m_server.reset(); }

    void deviceInformation()
    {
        ApiDeTeste cliente(m_base);
        Modelo m(&cliente.api, enderecosDe(m_base));
        m.model->iniciar();
        QVERIFY(m.model->deviceAvailable());
        QCOMPARE(m.model->computerName(), QSysInfo::machineHostName());
        QCOMPARE(m.model->processorCores(), QThread::idealThreadCount());
        // In megabytes: the kernel's own count of physical memory, in kB, divided by 1024.
        QFile meminfo(u"/proc/meminfo"_s);
        QVERIFY(meminfo.open(QIODevice::ReadOnly));
        const QByteArray total = meminfo.readLine().simplified(); // "MemTotal: 16318412 kB"
        QVERIFY(total.startsWith("MemTotal:"));
        QCOMPARE(m.model->memoryMegabytes(), int(total.split(' ').at(1).toLongLong() / 1024));
        QTRY_VERIFY(!m.model->checking());
    }

    // Whole milliseconds of the elapsed microseconds, rounded down; only a 200 is a success.
    void timeAndColourOfACheck_data()
    {
        QTest::addColumn<qint64>("microseconds");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");

        QTest::newRow("149 ms") << qint64(149'000) << 200 << u"OK - 149ms"_s << verde;
        QTest::newRow("149.999 ms") << qint64(149'999) << 200 << u"OK - 149ms"_s << verde;
        QTest::newRow("150 ms") << qint64(150'000) << 200 << u"OK - 150ms"_s << QColor::fromRgba(0xFFFFEB3B);
        QTest::newRow("300 ms") << qint64(300'000) << 200 << u"OK - 300ms"_s << QColor::fromRgba(0xFFFF9800);
        QTest::newRow("500 ms") << qint64(500'000) << 200 << u"OK - 500ms"_s << QColor::fromRgba(0xFFF44336);
        QTest::newRow("1000 ms") << qint64(1'000'000) << 200 << u"OK - 1000ms"_s << QColor::fromRgba(0xFFC62828);
        QTest::newRow("1500 ms") << qint64(1'500'000) << 200 << u"OK - 1500ms"_s << vermelho900;
        QTest::newRow("404 in 20 ms") << qint64(20'000) << 404 << u"Erro"_s << vermelho900;
        QTest::newRow("204 in 20 ms") << qint64(20'000) << 204 << u"Erro"_s << vermelho900;
    }

    void timeAndColourOfACheck()
    {
        QFETCH(qint64, microseconds);
        QFETCH(int, status);
        QFETCH(QString, text);
        QFETCH(QColor, colour);

        m_server->setDefaultReply(pagina(status));
        ApiDeTeste cliente(m_base);
        Modelo m(&cliente.api, enderecosDe(m_base), microseconds);
        m.model->iniciar();
        QTRY_VERIFY(!m.model->checking());
        QCOMPARE(m.model->rowCount(), 9);
        for (int row = 0; row < 9; ++row) {
            QCOMPARE(m.texto(row), text);
            QCOMPARE(m.cor(row), colour);
            QCOMPARE(m.model->data(m.model->index(row), DeviceInfoModel::SucceededRole).toBool(), status == 200);
        }
    }

    // Login index page first, then the eight services' "/swagger" (the login service again among them),
    // one request at a time with a bearer token; an unreachable service fails its row alone.
    void nineChecksInOrder()
    {
        std::atomic<int> emCurso = 0;
        std::atomic<int> maximo = 0;
        m_server->setHandler([&](const fake::RecordedRequest &) {
            maximo = std::max(maximo.load(), ++emCurso);
            std::this_thread::sleep_for(5ms); // long enough for a parallel request to overlap
            --emCurso;
            return pagina();
        });
        Api::Enderecos enderecos = enderecosDe(m_base);
        enderecos.wmsEmbarqueCrud = closedBase() + u"/embarquecrud"_s;
        ApiDeTeste cliente(m_base);
        Modelo m(&cliente.api, enderecos, 20'000);

        m.model->iniciar();
        QVERIFY(m.model->checking());
        QTRY_VERIFY(!m.model->checking());

        QStringList caminhos;
        for (const fake::RecordedRequest &r : m_server->requests()) {
            caminhos << QString::fromStdString(r.method + ' ' + r.target);
            QCOMPARE(cabecalho(r, "Content-Type"), QByteArray("application/json"));
            QCOMPARE(cabecalho(r, "Authorization"), QByteArray("Bearer tok.en.x"));
        }
        const QStringList esperados{u"GET /login/swagger/index.html"_s, u"GET /cadastroread/swagger"_s,
                                    u"GET /embarqueread/swagger"_s,     u"GET /recebimentoread/swagger"_s,
                                    u"GET /recebimentocrud/swagger"_s,  u"GET /login/swagger"_s,
                                    u"GET /planejador/swagger"_s,       u"GET /agendamento/swagger"_s};
        QCOMPARE(caminhos, esperados);
        QCOMPARE(maximo.load(), 1);

        const QStringList rotulos{u"Conexão de Login"_s,
                                  semSeparadores(enderecos.wmsCadastroRead),
                                  semSeparadores(enderecos.wmsEmbarqueRead),
                                  semSeparadores(enderecos.wmsEmbarqueCrud),
                                  semSeparadores(enderecos.wmsRecebimentoRead),
                                  semSeparadores(enderecos.wmsRecebimentoCrud),
                                  semSeparadores(enderecos.loginUrl),
                                  semSeparadores(enderecos.planejadorUrl),
                                  semSeparadores(enderecos.agendamentoUrl)};
        QCOMPARE(rotulos[1], u"http127.0.0.1%1cadastroread"_s.arg(m_server->port()));
        QCOMPARE(m.model->rowCount(), 9);
        for (int row = 0; row < 9; ++row) {
            QCOMPARE(m.rotulo(row), rotulos[row]);
            QCOMPARE(m.texto(row), row == 3 ? u"Erro"_s : u"OK - 20ms"_s);
            QCOMPARE(m.cor(row), row == 3 ? vermelho900 : verde);
        }
    }

    // Before the first login there is no token: nothing is sent and every row fails. Only the login row's
    // texts follow the language.
    void everyCheckFailsBeforeLogin_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QString>("rotuloLogin");
        QTest::addColumn<QString>("erroLogin");

        QTest::newRow("pt") << u"pt"_s << u"Conexão de Login"_s << u"Erro"_s;
        QTest::newRow("es") << u"es"_s << u"Conexión de Inicio de Sesión"_s << u"Error"_s;
        QTest::newRow("en") << u"en"_s << u"Login Connection"_s << u"Error"_s;
    }

    void everyCheckFailsBeforeLogin()
    {
        QFETCH(QString, idioma);
        QFETCH(QString, rotuloLogin);
        QFETCH(QString, erroLogin);

        settings().changeLocale(idioma);
        ApiDeTeste cliente(m_base, false);
        Modelo m(&cliente.api, enderecosDe(m_base), 20'000);
        m.model->iniciar();
        QTRY_VERIFY(!m.model->checking());

        QVERIFY(m_server->requests().empty());
        QCOMPARE(m.model->rowCount(), 9);
        QCOMPARE(m.rotulo(0), rotuloLogin);
        QCOMPARE(m.texto(0), erroLogin);
        for (int row = 0; row < 9; ++row) {
            if (row > 0)
                QCOMPARE(m.texto(row), u"Erro"_s);
            QCOMPARE(m.cor(row), vermelho900);
        }
    }

    // Closing the dialog does not cancel the running request; its answer must not reach the gone model,
    // and no further check starts.
    void anAnswerAfterTheModelIsGoneIsDropped()
    {
        m_server->setReply("GET", "/login/swagger/index.html",
                           fake::ScriptedReply{.status = 200, .contentType = "text/html", .delay = 30ms});
        ApiDeTeste cliente(m_base);
        auto m = std::make_unique<Modelo>(&cliente.api, enderecosDe(m_base), 1000);
        const std::shared_ptr<RelogioFalso> relogio = m->relogio;
        m->model->iniciar();
        QCOMPARE(relogio->leituras, 1); // the first check's request is on its way
        m.reset();

        // The answer is timed on arrival; a check that went on would read the clock again at once.
        QTRY_COMPARE(relogio->leituras, 2);
        QCOMPARE(m_server->requests().size(), 1u);
    }

    // A new round keeps the rows shown until it has finished, and an older round still waiting for an
    // answer is dropped when the answer comes.
    void aNewRoundReplacesTheOlderOne()
    {
        ApiDeTeste cliente(m_base);
        Modelo m(&cliente.api, enderecosDe(m_base), 1000);
        m.model->iniciar();
        QTRY_VERIFY(!m.model->checking());
        QCOMPARE(m.texto(0), u"OK - 1ms"_s);

        // The older round's first answer is held back until the newer round is done.
        std::promise<void> liberar;
        std::shared_future<void> liberado = liberar.get_future().share();
        std::atomic<int> pedidosLogin = 0;
        m_server->setHandler([&, liberado](const fake::RecordedRequest &r) {
            if (r.target == "/login/swagger/index.html" && pedidosLogin++ == 0)
                liberado.wait_for(10s);
            return pagina(404);
        });
        auto sempreLibera = qScopeGuard([&] { liberar.set_value(); });

        QSignalSpy resets(m.model.get(), &QAbstractItemModel::modelReset);
        m.model->iniciar();
        QTRY_COMPARE(pedidosLogin.load(), 1);
        m.model->iniciar();
        QCOMPARE(m.texto(0), u"OK - 1ms"_s); // still the first round's rows
        QTRY_VERIFY(!m.model->checking());
        QCOMPARE(resets.size(), 1);
        for (int row = 0; row < 9; ++row)
            QCOMPARE(m.texto(row), u"Erro"_s);

        const int leituras = m.relogio->leituras;
        sempreLibera.dismiss();
        liberar.set_value();
        // Timed on arrival, then dropped: a round that went on would read the clock again at once.
        QTRY_COMPARE(m.relogio->leituras, leituras + 1);
        QCOMPARE(resets.size(), 1);
        QCOMPARE(m.texto(0), u"Erro"_s);
    }
};

DROMIK_TEST_MAIN(TestDeviceInfo)
#include "tst_device_info.moc"
