#include "ui/ui_reklama.h"

#include "ui/ui_preklad.h"
#include "ui/ui_tema.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace ui_reklama {

namespace detail {
namespace {
void prehliadac(const QUrl &u)
{
    QDesktopServices::openUrl(u);
}
Otvaranie &otvaranie()
{
    static Otvaranie f = prehliadac;
    return f;
}
} // namespace

Otvaranie nastav_otvaranie(Otvaranie f)
{
    Otvaranie stara = otvaranie();
    otvaranie() = f ? std::move(f) : Otvaranie(prehliadac);
    return stara;
}
} // namespace detail

QString text_odkazu()
{
    return QStringLiteral("Viac na %1 →").arg(QUrl(ODKAZ).host());
}

ReklamaDralquin::ReklamaDralquin(const QString &logo_cesta, QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("ReklamaDralquin"));
    setCursor(Qt::PointingHandCursor);
    setToolTip(ODKAZ);
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(8, 6, 6, 8);
    v->setSpacing(4);

    auto *riadok = new QHBoxLayout();
    logo = new QLabel(this);
    if (QFileInfo::exists(logo_cesta)) {
        const QPixmap p(logo_cesta);
        if (!p.isNull())
            logo->setPixmap(p.scaledToHeight(28, Qt::SmoothTransformation));
    }
    riadok->addWidget(logo);
    nazov = new QLabel(QStringLiteral("<b>Dralquin</b>"), this);
    riadok->addWidget(nazov, 1);
    zavri = new QPushButton(QStringLiteral("×"), this);
    zavri->setFixedSize(20, 20);
    zavri->setToolTip(ui_preklad::tr(QStringLiteral("Skryť do ďalšieho spustenia")));
    connect(zavri, &QPushButton::clicked, this, &QWidget::hide);
    riadok->addWidget(zavri);
    v->addLayout(riadok);

    text = new QLabel(this);
    text->setWordWrap(true);
    v->addWidget(text);
    odkaz = new QLabel(this);
    v->addWidget(odkaz);

    _i = 0;
    _ukaz();
    _casovac = new QTimer(this);
    connect(_casovac, &QTimer::timeout, this, [this] { _dalsia(); });
    _casovac->start(INTERVAL_MS);
    styl_temy();
}

void ReklamaDralquin::_ukaz()
{
    text->setText(ui_preklad::tr(VETY.at(_i % VETY.size())));
    odkaz->setText(QStringLiteral("<b>") + ui_preklad::tr(text_odkazu()) + QStringLiteral("</b>"));
}

void ReklamaDralquin::_dalsia()
{
    ++_i;
    _ukaz();
}

void ReklamaDralquin::styl_temy()
{
    const bool tm = ui_tema::current_theme() == u"dark";
    const QString pozadie = tm ? QStringLiteral("#13233a") : QStringLiteral("#E8F0F9");
    const QString okraj = tm ? QStringLiteral("#2f5a8a") : QStringLiteral("#9BB9DA");
    const QString txt = ui_tema::color(QStringLiteral("text"));
    const QString link = ui_tema::color(tm ? QStringLiteral("accent.fg") : QStringLiteral("accent"));
    setStyleSheet(QStringLiteral("QFrame#ReklamaDralquin{background:") + pozadie +
                  QStringLiteral(";border:1px solid ") + okraj +
                  QStringLiteral(";border-radius:6px}QLabel{color:") + txt +
                  QStringLiteral(";background:transparent;border:none}QPushButton{background:transparent;"
                                 "border:none;color:") +
                  txt + QStringLiteral(";font-weight:bold}"));
    odkaz->setStyleSheet(QStringLiteral("color:") + link + QStringLiteral(";background:transparent"));
}

void ReklamaDralquin::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton)
        detail::otvaranie()(QUrl(ODKAZ));
    QFrame::mousePressEvent(e);
}

} // namespace ui_reklama
