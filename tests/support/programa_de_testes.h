// Many test classes share one program, and ctest runs each class on its own: `<program> <test> [Qt Test
// options]`, where <test> is the class's source file name without its extension (tst_gate_model). Each run
// builds its own application object as QTEST_MAIN would, so the classes see one another no more than when
// they were programs of their own; only the link is shared.
//
// A test source ends with DROMIK_TEST_MAIN(Class) (a QGuiApplication) or DROMIK_TEST_GUILESS_MAIN(Class)
// (a QCoreApplication) instead of Qt Test's QTEST_MAIN / QTEST_GUILESS_MAIN.
#pragma once

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTest>

namespace dromik::testing {

using ExecucaoDeTeste = int (*)(int argc, char **argv);

// Files a class's run under its source file's name; a name taken twice stops the program.
struct RegistroDeTeste {
    RegistroDeTeste(const char *arquivoFonte, ExecucaoDeTeste execucao);
};

template<typename Aplicacao, typename Teste> int executarTeste(int argc, char **argv)
{
    Aplicacao app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    Teste teste;
    return QTest::qExec(&teste, argc, argv);
}

} // namespace dromik::testing

#define DROMIK_TEST_REGISTER(TestObject, Application)                                                                  \
    namespace {                                                                                                        \
    const dromik::testing::RegistroDeTeste                                                                             \
        registroDeTeste##TestObject(__FILE__, &dromik::testing::executarTeste<Application, TestObject>);               \
    }

#define DROMIK_TEST_MAIN(TestObject) DROMIK_TEST_REGISTER(TestObject, QGuiApplication)
#define DROMIK_TEST_GUILESS_MAIN(TestObject) DROMIK_TEST_REGISTER(TestObject, QCoreApplication)
