#pragma once
// The one place through which windows and dialogs take the GUI toolkit
// (Qt 6): the classes the program uses are included here, so a change of
// toolkit version touches this header only. A name the toolkit lacks is a
// build error.
#include <QAbstractItemView>
#include <QApplication>
#include <QBrush>
#include <QButtonGroup>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QListWidgetItem>
#include <QMainWindow>
#include <QMessageBox>
#include <QMouseEvent>
#include <QObject>
#include <QPainter>
#include <QPixmap>
#include <QPointF>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSinglePointEvent>
#include <QSpinBox>
#include <QSplashScreen>
#include <QSplitter>
#include <QTableWidget>
#include <QTableWidgetItem>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QWidget>

namespace qt_kompat {

// The toolkit interface in use.
inline constexpr const char *API = "Qt6";

// The position of a mouse, wheel or other pointer event, in one form for
// every event type: position() where the event has it, else localPos(),
// else pos().
template <typename E>
QPointF poloha_mysi(const E &e)
{
    if constexpr (requires { e.position(); })
        return QPointF(e.position());
    else if constexpr (requires { e.localPos(); })
        return QPointF(e.localPos());
    else
        return QPointF(e.pos());
}

} // namespace qt_kompat
