#!/usr/bin/python3
"""The program as a screen reader reads it: started on a virtual display with a session bus and the
accessibility bus, logged into the sandbox, and walked from the application down through AT-SPI, the way
assistive technology walks it (children, index in parent, hit-testing), not item by item. Every route the
menu offers is opened and read: a control that acts has a name, one that is checkable says so with its role
and whether it is checked. One route is driven by the keyboard alone, from the menu to its answer.

    arvore_acessivel.py PROGRAM SANDBOX DATA_FOLDER

Exit code 0 when every check holds. Every process it starts is stopped before it ends. Waits are on what
the tree shows (or on the one element waited for, or on the program's focus events), polled against a
deadline, never on time alone. Each stage's time is told in the log.
"""

import os
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

PRAZO = float(os.environ.get("ARVORE_PRAZO", "60"))  # seconds for each wait: a slow, busy machine
SENHA = "operador"


class Falha(Exception):
    pass


def parar(processo):
    if processo is None or processo.poll() is not None:
        return
    processo.terminate()
    try:
        processo.wait(timeout=10)
    except subprocess.TimeoutExpired:
        processo.kill()
        processo.wait()


def esperar(condicao, descricao, prazo=PRAZO, mostrar=None):
    """The first true value of `condicao`, polled until the deadline; at the deadline, what shows then is told
    when `mostrar` is the reader."""
    fim = time.monotonic() + prazo
    ultimo_erro = None
    while True:
        try:
            valor = condicao()
            if valor:
                return valor
        except Exception as erro:  # the tree changes under the walk: try again
            ultimo_erro = erro
        if time.monotonic() > fim:
            if mostrar is not None:
                print("showing:", [(p, n, d) for _, p, n, d, _ in mostrar.mostrados()], flush=True)
            raise Falha("not seen within %.0f s: %s%s" % (prazo, descricao,
                                                          " (last error: %r)" % ultimo_erro if ultimo_erro else ""))
        time.sleep(0.02)


# ---- outside the session bus: the virtual display, then this script again under dbus-run-session ----

def principal(argv):
    pasta = tempfile.mkdtemp(prefix="arvore_acessivel_")
    xvfb = None
    try:
        leitura, escrita = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(escrita), "-screen", "0", "480x800x24", "-nolisten", "tcp",
                                 "-noreset"], pass_fds=(escrita,), stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        os.close(escrita)
        numero = b""
        fim = time.monotonic() + PRAZO
        while not numero.endswith(b"\n"):
            restante = fim - time.monotonic()
            if restante <= 0 or not select.select([leitura], [], [], restante)[0]:
                raise Falha("the virtual display did not start")
            pedaco = os.read(leitura, 16)
            if not pedaco:
                raise Falha("the virtual display stopped at start")
            numero += pedaco
        os.close(leitura)
        # The session's buses under this run's folder: a twin run at the same time keeps its own.
        execucao = os.path.join(pasta, "execucao")
        os.makedirs(execucao, mode=0o700)
        ambiente = dict(os.environ, DISPLAY=":" + numero.decode().strip(), XDG_RUNTIME_DIR=execucao)
        # The session bus, and the accessibility bus it starts on demand, end with this run.
        dentro = subprocess.run(["dbus-run-session", "--", sys.executable, os.path.abspath(__file__), "--dentro",
                                 pasta] + argv, env=ambiente, timeout=PRAZO * 8)
        return dentro.returncode
    except (Falha, subprocess.TimeoutExpired) as erro:
        print("FAIL:", erro)
        return 1
    finally:
        parar(xvfb)
        shutil.rmtree(pasta, ignore_errors=True)


# ---- inside the session bus ----

def iniciar_sandbox(sandbox, pasta):
    saida = open(os.path.join(pasta, "sandbox.log"), "w+")
    processo = subprocess.Popen([sandbox, "--port", "0"], stdout=subprocess.PIPE, stderr=saida, text=True)
    linha = esperar(lambda: processo.stdout.readline() or processo.poll() is not None, "the sandbox's address")
    achado = re.search(r"listening on http://127\.0\.0\.1:(\d+)", linha if isinstance(linha, str) else "")
    if not achado:
        raise Falha("the sandbox did not start: %r" % linha)
    return processo, int(achado.group(1))


def preparar_programa(programa, dados, pasta, porta):
    """A copy of the program beside a copy of its data folder, its back end the sandbox on `porta`."""
    destino = os.path.join(pasta, "programa")
    os.makedirs(destino)
    shutil.copy2(programa, os.path.join(destino, "dromik"))
    shutil.copytree(dados, os.path.join(destino, "data"))
    env_file = os.path.join(destino, "data", ".env")
    with open(env_file) as f:
        texto = f.read()
    with open(env_file, "w") as f:
        f.write(re.sub(r"127\.0\.0\.1:\d+", "127.0.0.1:%d" % porta, texto))
    return os.path.join(destino, "dromik")


def iniciar_programa(executavel, pasta):
    casa = os.path.join(pasta, "casa")
    os.makedirs(os.path.join(casa, "run"), mode=0o700)
    ambiente = dict(os.environ, HOME=casa, XDG_RUNTIME_DIR=os.path.join(casa, "run"),
                    XDG_CONFIG_HOME=os.path.join(casa, "config"),
                    XDG_DATA_HOME=os.path.join(casa, "data"), XDG_CACHE_HOME=os.path.join(casa, "cache"),
                    QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    log = open(os.path.join(pasta, "programa.log"), "w")
    return subprocess.Popen([executavel], env=ambiente, stdout=log, stderr=subprocess.STDOUT)


ACESSIVEL = "org.a11y.atspi.Accessible"
RAIZ = "/org/a11y/atspi/accessible/root"
NULO = "/org/a11y/atspi/null"
EM_VOO = 100  # calls out at once on the bus, under the bus's limit of replies a connection awaits


class Estados:
    """The states an element says it has, as AT-SPI sends them: two words of bits."""

    def __init__(self, palavras):
        self.bits = palavras[0] | (palavras[1] << 32)

    def contains(self, estado):
        return bool(self.bits >> int(estado) & 1)

    def nomes(self, at):
        return " ".join(sorted(at.stateToString(at.StateType(e)) for e in range(int(at.STATE_LAST_DEFINED))
                               if self.bits >> e & 1))


class No:
    """An element of the tree, as the bus names it: the program's connection and the element's path. What
    it says is asked of the program at each read, never kept."""

    def __init__(self, leitor, bus, caminho):
        self.leitor = leitor
        self.bus = bus
        self.caminho = caminho

    def __eq__(self, outro):
        return isinstance(outro, No) and (self.bus, self.caminho) == (outro.bus, outro.caminho)

    def __hash__(self):
        return hash((self.bus, self.caminho))

    def chamar(self, interface, metodo, argumentos=None):
        return self.leitor.chamar(self.bus, self.caminho, interface, metodo, argumentos)

    def propriedade(self, interface, nome):
        from gi.repository import GLib
        return self.chamar("org.freedesktop.DBus.Properties", "Get", GLib.Variant("(ss)", (interface, nome)))[0]

    @property
    def name(self):
        return self.propriedade(ACESSIVEL, "Name")

    @property
    def description(self):
        return self.propriedade(ACESSIVEL, "Description")

    def getState(self):
        return Estados(self.chamar(ACESSIVEL, "GetState")[0])

    def getRoleName(self):
        return self.leitor.nome_do_papel(self.chamar(ACESSIVEL, "GetRole")[0])

    def filhos(self):
        return [No(self.leitor, bus, caminho) for bus, caminho in self.chamar(ACESSIVEL, "GetChildren")[0]]


class Leitor:
    """What a screen reader does with the tree of one application, spoken on the accessibility bus: every
    read asks the program (nothing is cached, the screens change under the walk); a walk keeps many questions
    out at once rather than one after another; the focus events the program sends are heard, as a screen reader
    hears where the keyboard goes."""

    def __init__(self, pid):
        import pyatspi
        from gi.repository import Gio, GLib
        self.at = pyatspi
        self.gio = Gio
        self.glib = GLib
        self.sumiu = GLib.Error  # asked of an element that has just left the tree
        self.pid = pid
        self.contexto = GLib.MainContext.default()
        sessao = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        endereco = sessao.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                    GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, -1, None)[0]
        self.bus = Gio.DBusConnection.new_for_address_sync(
            endereco, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
            None, None)
        self.programa = None  # the program's name on the bus, once it is there
        self.papeis = {}
        # What gains the keyboard, told by the program as it happens: (element, time seen), in order.
        self.focos = []
        self.bus.signal_subscribe(None, "org.a11y.atspi.Event.Object", "StateChanged", None, None,
                                  Gio.DBusSignalFlags.NONE, self._estado_mudou)
        # The program tells the events someone listens to: a screen reader listens to the focus.
        self._ouvinte = lambda evento: None
        pyatspi.Registry.registerEventListener(self._ouvinte, "object:state-changed:focused")

    def _estado_mudou(self, conexao, remetente, caminho, interface, sinal, parametros):
        tipo, ganhou = parametros[0], parametros[1]
        if tipo == "focused" and ganhou == 1 and remetente == self.programa:
            self.focos.append(No(self, remetente, caminho))

    def ouvir(self):
        """What the bus has brought meanwhile (the focus events), taken in."""
        while self.contexto.iteration(False):
            pass

    def chamar(self, bus, caminho, interface, metodo, argumentos=None):
        return self.bus.call_sync(bus, caminho, interface, metodo, argumentos, None, self.gio.DBusCallFlags.NONE,
                                  int(PRAZO * 1000), None).unpack()

    def nome_do_papel(self, papel):
        if papel not in self.papeis:
            from gi.repository import Atspi
            self.papeis[papel] = Atspi.role_get_name(Atspi.Role(papel))
        return self.papeis[papel]

    def aplicacao(self):
        registro = No(self, "org.a11y.atspi.Registry", RAIZ)
        for app in registro.filhos():
            pid = self.bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                     "GetConnectionUnixProcessID", self.glib.Variant("(s)", (app.bus,)), None,
                                     self.gio.DBusCallFlags.NONE, -1, None).unpack()[0]
            if pid == self.pid:
                self.programa = app.bus
                return app
        return None

    def andar(self, so_mostrados):
        """The elements reached from the application down by children, each with its role, name, description
        and states, in the tree's order; only the shown ones (and what is not shown is not walked into) when
        `so_mostrados`. A child must know its place: its parent is the element that lists it, at the index it is
        listed at. An element that leaves the tree while walked is left out with what is under it. Each
        element's questions leave together, its children's as soon as it has answered, with no wait for the
        rest of its level."""
        app = self.aplicacao()
        if app is None:
            return []
        GLib = self.glib
        PROPRIEDADES = "org.freedesktop.DBus.Properties"
        perguntas = [(ACESSIVEL, "GetState", None), (ACESSIVEL, "GetRole", None),
                     (PROPRIEDADES, "Get", GLib.Variant("(ss)", (ACESSIVEL, "Name"))),
                     (PROPRIEDADES, "Get", GLib.Variant("(ss)", (ACESSIVEL, "Description"))),
                     (ACESSIVEL, "GetIndexInParent", None), (ACESSIVEL, "GetChildren", None)]
        vistos = []
        fila = [(app, None, -1, ())]  # element, its parent, its index there, its place in the tree
        em_voo = [0]
        erros = []

        def respondido(conexao, resultado, dados):
            em_voo[0] -= 1
            no, pai, indice, lugar, respostas, k = dados
            try:
                respostas[k] = conexao.call_finish(resultado).unpack()
            except self.sumiu as erro:
                respostas[k] = erro
            if any(r is None for r in respostas):
                return
            if any(isinstance(r, self.sumiu) for r in respostas):
                return  # it left the tree while walked: a page going, a list filled anew
            estados, papel, nome, descricao, onde, filhos = respostas
            estados = Estados(estados[0])
            papel = self.nome_do_papel(papel[0])
            if pai is not None:
                if so_mostrados and not estados.contains(self.at.STATE_SHOWING):
                    return
                if onde[0] != indice:
                    erros.append("%s %r is child %d of %s but says it is child %d"
                                 % (papel, nome[0], indice, self.descrever(pai), onde[0]))
                    return
            vistos.append((lugar, (no, papel, nome[0] or "", descricao[0] or "", estados)))
            fila.extend((No(self, bus, caminho), no, i, lugar + (i,)) for i, (bus, caminho) in enumerate(filhos[0])
                        if caminho != NULO)

        while fila or em_voo[0]:
            while fila and em_voo[0] + len(perguntas) <= EM_VOO:
                no, pai, indice, lugar = fila.pop()
                respostas = [None] * len(perguntas)
                for k, (interface, metodo, argumentos) in enumerate(perguntas):
                    self.bus.call(no.bus, no.caminho, interface, metodo, argumentos, None, self.gio.DBusCallFlags.NONE,
                                  int(PRAZO * 1000), None, respondido, (no, pai, indice, lugar, respostas, k))
                    em_voo[0] += 1
            if em_voo[0]:
                self.contexto.iteration(True)
            if erros:
                raise Falha(erros[0])
            if len(vistos) > 5000:
                raise Falha("the tree does not end")
        return [visto for _, visto in sorted(vistos, key=lambda par: par[0])]

    def papel(self, no):
        return no.getRoleName()

    def descrever(self, no):
        return "%s %r" % (self.papel(no), no.name)

    def achar(self, papel, nome, visivel=True):
        """The elements of this role and name that the walk reaches (shown ones only, unless told; the walk
        goes through the whole tree all the same)."""
        return [no for no, p, n, _, estados in self.andar(False)
                if p == papel and n == nome and (not visivel or estados.contains(self.at.STATE_SHOWING))]

    def agora(self, papel, nome):
        """What `achar` finds now, walked again while the tree changes under the walk (an element found
        leaving, or a child out of its place for a moment); a tree that stays wrong fails at the deadline."""
        return esperar(lambda: [self.achar(papel, nome)], "a whole walk of the tree")[0]

    def um(self, papel, nome):
        return esperar(lambda: (self.achar(papel, nome) or [None])[0], "%s %r in the tree" % (papel, nome))

    def estados(self, no):
        return no.getState().nomes(self.at)

    def estado(self, no, estado):
        return no.getState().contains(estado)

    def acionar(self, no, acao):
        acoes = no.chamar("org.a11y.atspi.Action", "GetActions")[0]
        for i, (nome, _, _) in enumerate(acoes):
            if nome.lower() == acao.lower():
                no.chamar("org.a11y.atspi.Action", "DoAction", self.glib.Variant("(i)", (i,)))
                return
        raise Falha("%s has no action %s" % (self.descrever(no), acao))

    def texto(self, no):
        """The text an element holds, as its text interface gives it: all of it, its count of characters, and
        the line at its start."""
        TEXTO = "org.a11y.atspi.Text"
        V = self.glib.Variant
        return (no.chamar(TEXTO, "GetText", V("(ii)", (0, -1)))[0], no.propriedade(TEXTO, "CharacterCount"),
                no.chamar(TEXTO, "GetTextAtOffset", V("(iu)", (0, int(self.at.TEXT_BOUNDARY_LINE_START))))[0])

    def centro(self, no):
        x, y, largura, altura = no.chamar("org.a11y.atspi.Component", "GetExtents",
                                          self.glib.Variant("(u)", (int(self.at.DESKTOP_COORDS),)))[0]
        return x + largura // 2, y + altura // 2

    def no_ponto(self, x, y):
        """What hit-testing from the window finds at a point of the screen, as a screen reader under the
        pointer or a touch asks."""
        app = self.aplicacao()
        ponto = self.glib.Variant("(iiu)", (x, y, int(self.at.DESKTOP_COORDS)))
        for janela in app.filhos() if app is not None else []:
            if janela.caminho != NULO and janela.chamar("org.a11y.atspi.Component", "Contains", ponto)[0]:
                bus, caminho = janela.chamar("org.a11y.atspi.Component", "GetAccessibleAtPoint", ponto)[0]
                return None if caminho == NULO else No(self, bus, caminho)
        return None

    def alcancar(self, no, papel, nome):
        """Hit-testing at the centre of `no` reaches it, polled: a page still sliding in settles first, and a
        point that keeps reaching something else fails at the deadline with what it reached."""
        def no_centro():
            x, y = self.centro(no)
            achado = self.no_ponto(x, y)
            if achado is None or self.papel(achado) != papel or achado.name != nome:
                raise Falha("at the centre of %s hit-testing finds %s"
                            % (nome, self.descrever(achado) if achado is not None else "nothing"))
            return achado
        return esperar(no_centro, "hit-testing at the centre of %s reaching it" % nome)

    def mostrados(self):
        """The elements that show now, each with its role, name, description and states, reached from the
        application down as `achar` walks it; what does not show is not walked into (a page under
        the one on top)."""
        return self.andar(True)[1:]

    def sumido(self, no):
        """Whether an element shows no more, or has left the tree."""
        try:
            return not no.getState().contains(self.at.STATE_SHOWING)
        except self.sumiu:
            return True

    def focado(self, no):
        try:
            return no.getState().contains(self.at.STATE_FOCUSED)
        except self.sumiu:
            return False

    def digitar(self, texto):
        for letra in texto:
            self.at.Registry.generateKeyboardEvent(0, letra, self.at.KEY_STRING)

    def tecla(self, keysym):
        self.at.Registry.generateKeyboardEvent(keysym, None, self.at.KEY_SYM)


RETURN = 0xFF0D
TAB = 0xFF09
DOWN = 0xFF54
SPACE = 0x20

# What acts when pressed or picked, and what of it is checkable, as AT-SPI names their roles.
# (Qt Quick's pages read as page tabs, the program has no tab bar: page tabs are left out.)
ACIONAVEIS = {"push button", "toggle button", "check box", "radio button", "combo box", "list item", "menu item",
              "check menu item", "radio menu item", "switch"}
MARCAVEIS = {"toggle button", "check box", "radio button", "check menu item", "radio menu item", "switch"}
# The menu's buttons that are not routes.
FORA_DAS_ROTAS = {"Perfil", "Consultar unit", "Sair", "Informações do Dispositivo"}


def verificar(condicao, mensagem):
    if not condicao:
        raise Falha(mensagem)


def percorrer(leitor):
    at = leitor.at
    inicio = time.monotonic()
    # The login page: its fields and buttons, each with its name.
    usuario = leitor.um("text", "Usuário")
    senha = leitor.um("password text", "Senha")
    mostrar = leitor.um("push button", "Mostrar senha")
    entrar = leitor.um("push button", "Entrar")
    for no in (usuario, senha, mostrar, entrar):
        verificar(leitor.estado(no, at.STATE_ENABLED), "%s reads as disabled" % leitor.descrever(no))
    verificar(leitor.estado(senha, at.STATE_EDITABLE), "the password field reads as not editable")

    # Hit-testing at a button's centre reaches that button, not the page around it.
    leitor.alcancar(entrar, "push button", "Entrar")

    # The user name, then the password: typed as a keyboard would, never given out. The window has no
    # window manager to activate it: the focus is put in the field as assistive technology puts it.
    leitor.acionar(usuario, "SetFocus")
    esperar(lambda: leitor.estado(usuario, at.STATE_FOCUSED), "the focus in Usuário")
    leitor.digitar("operador")
    esperar(lambda: leitor.texto(usuario)[0] == "operador", "operador typed into Usuário")
    leitor.acionar(senha, "SetFocus")
    esperar(lambda: leitor.estado(senha, at.STATE_FOCUSED), "the focus in Senha")
    # Leaving a field with one of the two empty is refused with a message; it is read and answered.
    for ok in leitor.agora("push button", "OK"):
        try:
            leitor.acionar(ok, "Press")
        except leitor.sumiu:
            pass  # answered already
    esperar(lambda: not leitor.achar("push button", "OK"), "the message answered")
    esperar(lambda: leitor.estado(senha, at.STATE_FOCUSED), "the focus back in Senha")
    leitor.digitar(SENHA)
    esperar(lambda: leitor.texto(senha)[1] == len(SENHA), "the password typed")
    texto, _, linha = leitor.texto(senha)
    lido = [texto, senha.name, senha.description, linha]
    verificar(not any(SENHA in parte for parte in lido), "the password field gives out what was typed: %r" % lido)
    # Enter at a hand's pace: keys typed at machine speed and ended by Enter are a scanner's, which the password
    # field refuses.
    time.sleep(0.15)
    leitor.tecla(RETURN)

    # The menu: its cards are buttons, named by their screens; the plain one of a name has no description.
    movimentacao = esperar(lambda: [no for no in leitor.achar("push button", "Movimentação")
                                    if not no.description], "the card Movimentação")[0]
    leitor.um("push button", "Recebimento")
    leitor.um("push button", "Sair")

    # A screen: its unit field, and a button that is off reads as disabled.
    leitor.acionar(movimentacao, "Press")
    leitor.um("text", "Unit")
    limpar = leitor.um("push button", "Limpar produto")
    verificar(not leitor.estado(limpar, at.STATE_ENABLED) and not leitor.estado(limpar, at.STATE_SENSITIVE),
              "Limpar produto is greyed but reads as enabled")
    leitor.um("combo box", "Bloco Destino")
    leitor.alcancar(limpar, "push button", "Limpar produto")
    ate_o_menu(leitor)
    # Where the time goes, told in the log.
    print("login and a first screen: %.1f s" % (time.monotonic() - inicio), flush=True)
    for etapa in (caixa_de_selecao, so_teclado, percorrer_rotas):
        inicio = time.monotonic()
        etapa(leitor)
        print("%s: %.1f s" % (etapa.__name__, time.monotonic() - inicio), flush=True)


def faltas_do_que_mostra(leitor, onde, vistos=None):
    """What a screen reader would miss on what shows now (or in the walk `vistos`): a control that acts with
    no name, a checked one not read as a check box, radio button or switch."""
    at = leitor.at
    faltas = []
    for no, papel, nome, descricao, estados in (leitor.mostrados() if vistos is None else vistos):
        quem = "%s: %s %r" % (onde, papel, nome)
        if papel in ACIONAVEIS and not nome.strip():
            faltas.append(quem + " has no name" + (" (description %r)" % descricao if descricao else ""))
        # Qt 6.4's bridge says "checkable" by the role alone: what is checked reads as one that can be.
        if estados.contains(at.STATE_CHECKED) and papel not in MARCAVEIS:
            faltas.append(quem + " is checked but not read as a check box, radio button or switch")
    return faltas


def ate_o_menu(leitor, vistos=None, sair=None):
    """Back to the menu from wherever a route left the window: the back arrow, and "Sim" or "OK" to what
    is asked on the way, each pressed once and seen to go before the next, until the menu's cards show;
    the menu's walk. `vistos`: a walk of the window just made. `sair`: the menu's "Sair" of a walk made
    before the route opened: the menu under the route is the same, and once that shows again after a press
    the menu is back, with no walk (None)."""
    ultimo = [vistos]

    def proximo():
        vistos = ultimo[0] if ultimo[0] is not None else leitor.mostrados()
        ultimo[0] = None
        achados = {}
        for no, papel, nome, _, _ in vistos:
            if papel == "push button" and nome in ("Sair", "Sim", "OK", "Voltar"):
                achados.setdefault(nome, no)
        achados["*"] = vistos
        return achados
    fim = time.monotonic() + PRAZO
    while True:
        achados = esperar(lambda: [proximo()], "a walk of the window")[0]
        if "Sair" in achados:
            return achados["*"]
        alvo = next((nome for nome in ("Sim", "OK", "Voltar") if nome in achados), None)
        if alvo is not None:
            pressionado = achados[alvo]
            try:
                leitor.acionar(pressionado, "Press")
            except leitor.sumiu:
                pass
            # Asked of the button alone, not walked: it shows no more once its page or question has gone.
            esperar(lambda: leitor.sumido(pressionado), alvo + " pressed and gone")
            if sair is not None and not leitor.sumido(sair):
                return None
        if time.monotonic() > fim:
            raise Falha("not back at the menu within %.0f s" % PRAZO)
        if alvo is None:
            time.sleep(0.05)


def cartoes(leitor):
    """The menu's route cards, in their order: (name, description) of each."""
    def ler():
        achados = [(nome, descricao) for _, papel, nome, descricao, _ in leitor.mostrados()
                   if papel == "push button" and nome not in FORA_DAS_ROTAS]
        return achados if len(achados) > 1 else None
    return esperar(ler, "the menu's cards")


def abrir_pelo_menu(leitor, nome, descricao, vistos=None):
    """The route of the card named so, pressed as assistive technology presses it; the walk of what shows
    once its page is in: the menu's cards gone and a control of the page that acts shown. `vistos`: a walk of
    the menu just made."""
    def achar(vistos):
        for no, papel, n, d, _ in vistos:
            if papel == "push button" and n == nome and d == descricao:
                return no
        return None
    card = achar(vistos) if vistos is not None else None
    if card is not None:
        try:
            leitor.acionar(card, "Press")
        except leitor.sumiu:
            card = None  # it has left the tree since that walk: the menu made anew
    if card is None:
        card = esperar(lambda: achar(leitor.mostrados()), "the card %s (%s)" % (nome, descricao))
        leitor.acionar(card, "Press")
    esperar(lambda: leitor.sumido(card), "the menu gone after %s pressed" % nome)

    def aberta():
        vistos = leitor.mostrados()
        if any(p == "push button" and n == "Sair" for _, p, n, _, _ in vistos):
            return None
        return vistos if any(p in ACIONAVEIS for _, p, _, _, _ in vistos) else None
    return esperar(aberta, "the route %s open" % nome)


def percorrer_rotas(leitor):
    """Every route of the menu, opened from it and read as it first shows; the faults of all of them at once."""
    faltas = faltas_do_que_mostra(leitor, "menu")
    lista = cartoes(leitor)
    # Cards of one name tell themselves apart.
    por_nome = {}
    for nome, descricao in lista:
        por_nome.setdefault(nome, []).append(descricao)
    for nome, descricoes in por_nome.items():
        if len(set(descricoes)) != len(descricoes):
            faltas.append("menu: the cards %r are not told apart: %r" % (nome, descricoes))
    menu = leitor.mostrados()
    inicio = time.monotonic()
    for nome, descricao in lista:
        sair = next((no for no, p, n, _, _ in menu if p == "push button" and n == "Sair"), None)
        pagina = abrir_pelo_menu(leitor, nome, descricao, menu)
        onde = nome + (" (%s)" % descricao if descricao else "")
        faltas += faltas_do_que_mostra(leitor, onde, pagina)
        menu = ate_o_menu(leitor, pagina, sair) or menu
    print("read %d routes in %.1f s" % (len(lista), time.monotonic() - inicio), flush=True)
    verificar(not faltas, "\n".join(faltas))
    return lista


def caixa_de_selecao(leitor):
    """The damage screen's "Mudar Posição": a check box that says whether it is checked, and toggles."""
    at = leitor.at
    abrir_pelo_menu(leitor, "Avaria", "")
    caixa = leitor.um("check box", "Mudar Posição")
    verificar(not leitor.estado(caixa, at.STATE_CHECKED),
              "Mudar Posição does not read as an unchecked check box: %s" % leitor.estados(caixa))
    leitor.acionar(caixa, "Toggle")
    esperar(lambda: leitor.estado(caixa, at.STATE_CHECKED), "Mudar Posição read as checked")
    ate_o_menu(leitor)


def foco(leitor):
    """What has the keyboard now, as a screen reader tells it: role, name and description of each element
    that says it is focused (the scopes around the focused control say so too)."""
    return tuple(sorted((papel, nome, descricao) for _, papel, nome, descricao, estados in leitor.mostrados()
                        if estados.contains(leitor.at.STATE_FOCUSED)))


def tab_ate(leitor, no, descricao, vezes=80):
    """Tab until `no` has the keyboard, each Tab seen to move it before the next: the program tells of an element
    the keyboard reached (the control, or the nearest scope around it that is read), or the one that had it says
    it has it no more; where none is known to have it, what says it is focused changes in a walk."""
    for _ in range(vezes):
        if leitor.focado(no):
            return
        leitor.ouvir()
        ouvidos = len(leitor.focos)
        # The control that has the keyboard, not a scope around it, which keeps it as the keyboard moves inside.
        atual = leitor.focos[-1] if leitor.focos and leitor.focado(leitor.focos[-1]) else None
        if atual is not None and leitor.papel(atual) not in ACIONAVEIS | {"text", "password text"}:
            atual = None
        antes = foco(leitor) if atual is None else None
        leitor.tecla(TAB)

        def moveu():
            leitor.ouvir()
            if len(leitor.focos) > ouvidos or leitor.focado(no):
                return True
            return not leitor.focado(atual) if atual is not None else foco(leitor) != antes
        esperar(moveu, "Tab moving the keyboard on the way to " + descricao)
        if os.environ.get("ARVORE_DEBUG"):
            print("foco:", foco(leitor), flush=True)
    raise Falha("Tab never reaches " + descricao)


def na_busca_da_lista(leitor):
    """The keyboard in the search box of the open list, where Down goes to its entries."""
    esperar(lambda: any(p == "text" and n == "Pesquisar" and e.contains(leitor.at.STATE_FOCUSED)
                        for _, p, n, _, e in leitor.mostrados()), "the keyboard in the list's search box")


def so_teclado(leitor):
    """The keyboard alone: Tab to the card of the mass movement, Enter opens it; a code read into its unit
    field, its batch chosen from the list, CONFIRMAR pressed, and its answer read."""
    at = leitor.at
    tab_ate(leitor, leitor.um("push button", "Movimentação em Massa"), "the card Movimentação em Massa")
    leitor.tecla(RETURN)
    unit = leitor.um("text", "Unit")
    tab_ate(leitor, unit, "the unit field")
    leitor.digitar("sbx0000501")
    leitor.tecla(RETURN)
    leitor.um("list item", "Remover SBX0000501")
    lote = leitor.um("combo box", "Lote")
    esperar(lambda: leitor.estado(lote, at.STATE_ENABLED), "Lote enabled")
    tab_ate(leitor, lote, "Lote")
    leitor.tecla(RETURN)
    leitor.um("list item", "Lote A-01 Bobinas")
    na_busca_da_lista(leitor)
    # Down from the search box to the first entry, Enter chooses it.
    leitor.tecla(DOWN)
    leitor.tecla(RETURN)
    esperar(lambda: "Lote A-01 Bobinas" in (lote.description or ""), "Lote reading its chosen batch")
    confirmar = leitor.um("push button", "CONFIRMAR")
    tab_ate(leitor, confirmar, "CONFIRMAR")
    # Space presses the button that has the keyboard.
    leitor.tecla(SPACE)
    esperar(lambda: any("movimentadas com sucesso" in (n + " " + d) for _, _, n, d, _ in leitor.mostrados()),
            "the answer read")
    ate_o_menu(leitor)
    so_teclado_pergunta(leitor)


def escolher(leitor, caixa, descricao, escolhido, lido=None, descidas=1):
    """A drop-down chosen by the keyboard: Tab to it, Enter opens its list, Down from the search box to the
    entry `escolhido` (`descidas` down), Enter chooses it; read back as what it shows (`lido`, the entry unless
    told)."""
    at = leitor.at
    esperar(lambda: leitor.estado(caixa, at.STATE_ENABLED), descricao + " enabled")
    tab_ate(leitor, caixa, descricao)
    leitor.tecla(RETURN)
    leitor.um("list item", escolhido)
    na_busca_da_lista(leitor)
    for _ in range(descidas):
        leitor.tecla(DOWN)
    leitor.tecla(RETURN)
    lido = lido or escolhido
    esperar(lambda: lido in (caixa.description or ""), descricao + " reading " + lido)


def so_teclado_pergunta(leitor):
    """The keyboard alone through a question: the stuffing screen opened by Tab and Enter, its booking and a
    container holding codes chosen, CONFIRMAR pressed, "Sim" reached by Tab and answered by Enter, and the
    stuffing seen done."""
    tab_ate(leitor, leitor.um("push button", "Estufagem"), "the card Estufagem")
    leitor.tecla(RETURN)
    booking = leitor.um("combo box", "Booking")
    escolher(leitor, booking, "Booking", "BK-2024-001")
    # The container that holds three codes: an empty one is not asked about.
    escolher(leitor, leitor.um("combo box", "Container"), "Container", "MSCU7654321 - REM-5502", "MSCU7654321", 2)
    esperar(lambda: any(p == "push button" and n.startswith("Qtde Rec: 3/") for _, p, n, _, _ in leitor.mostrados()),
            "Qtde Rec: 3 read")
    confirmar = leitor.um("push button", "CONFIRMAR")
    tab_ate(leitor, confirmar, "CONFIRMAR")
    leitor.tecla(SPACE)
    # The question takes the keyboard: Tab stays among its buttons and reaches "Sim"; Enter answers it.
    sim = leitor.um("push button", "Sim")
    nao = leitor.um("push button", "Não")
    esperar(lambda: leitor.focado(nao), "the question taking the keyboard on Não")
    tab_ate(leitor, sim, "Sim", vezes=4)
    # At a hand's pace: an Enter that ends a run of keys at machine speed is a scanner's.
    time.sleep(0.15)
    leitor.tecla(RETURN)
    esperar(lambda: not leitor.achar("push button", "Sim"), "the question answered by Enter")
    # Stuffed: the form empties once the shown outcome has had its time.
    esperar(lambda: "BK-2024-001" not in (booking.description or ""), "the form emptied after the stuffing",
            mostrar=leitor)
    ate_o_menu(leitor)


def dentro(pasta, programa, sandbox, dados):
    servidor = None
    app = None
    try:
        inicio = time.monotonic()
        servidor, porta = iniciar_sandbox(sandbox, pasta)
        app = iniciar_programa(preparar_programa(programa, dados, pasta, porta), pasta)
        leitor = Leitor(app.pid)
        esperar(lambda: app.poll() is not None or leitor.aplicacao(), "the program on the accessibility bus")
        verificar(app.poll() is None, "the program stopped")
        print("the program on the accessibility bus: %.1f s" % (time.monotonic() - inicio), flush=True)
        percorrer(leitor)
        print("PASS: the tree is whole from the application down")
        return 0
    except Exception as erro:
        print("FAIL:", erro if isinstance(erro, Falha) else repr(erro))
        for nome in ("sandbox.log", "programa.log"):
            caminho = os.path.join(pasta, nome)
            if os.path.exists(caminho):
                with open(caminho) as log:
                    sys.stdout.write("--- %s\n%s" % (nome, log.read()[-6000:]))
        return 1
    finally:
        parar(app)
        parar(servidor)


if __name__ == "__main__":
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    if len(sys.argv) > 1 and sys.argv[1] == "--dentro":
        sys.exit(dentro(*sys.argv[2:6]))
    if len(sys.argv) != 4:
        print(__doc__)
        sys.exit(2)
    sys.exit(principal(sys.argv[1:]))
