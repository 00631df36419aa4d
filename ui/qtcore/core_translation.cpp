#include "ui/qtcore/core_translation.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <utility>

#include "core/texts.h"

namespace tensora {
namespace {

// The core's texts as the application's translators give them, kept by the addresses of their literals until the
// language changes. A lookup through Qt's translators takes about a microsecond with qtbase_ru installed, and a
// keystroke rewrites a dozen texts or more; a kept one is a copy.
class CoreTranslations final : public QObject {
public:
    explicit CoreTranslations(QCoreApplication& application) : QObject(&application) {
        // Qt sends the application LanguageChange, synchronously, whenever a translator is installed or removed,
        // before the windows get theirs.
        application.installEventFilter(this);
    }
    ~CoreTranslations() override { Texts::SetTranslator(nullptr); }
    CoreTranslations(const CoreTranslations&) = delete;
    CoreTranslations& operator=(const CoreTranslations&) = delete;

    std::string Translate(const char* context, const char* source) {
        const std::lock_guard lock(m_mutex);
        const Key key{reinterpret_cast<std::uintptr_t>(context), reinterpret_cast<std::uintptr_t>(source)};
        auto found = m_texts.find(key);
        if (found == m_texts.end()) {
            found = m_texts.emplace(key, QCoreApplication::translate(context, source).toStdString()).first;
        }
        return found->second;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::LanguageChange && watched == parent()) {
            const std::lock_guard lock(m_mutex);
            m_texts.clear();
        }
        return false;
    }

private:
    using Key = std::pair<std::uintptr_t, std::uintptr_t>;
    std::mutex m_mutex;
    std::map<Key, std::string> m_texts;
};

QPointer<CoreTranslations> installed;

// TENSORA_TR's literals live as long as the program, so their addresses name them.
std::string TranslateCoreText(const char* context, const char* source) {
    if (installed == nullptr) return source;
    return installed->Translate(context, source);
}

}  // namespace

void InstallCoreTranslation() {
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr) return;
    if (installed == nullptr) installed = new CoreTranslations(*application);
    Texts::SetTranslator(&TranslateCoreText);
}

}  // namespace tensora
