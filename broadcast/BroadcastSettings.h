#pragma once

#include <QString>
#include <optional>

class SystemClass;

// The broadcaster's settings of info.ini: style of the announcement, voice and effect switches,
// and the menu captions they imply.
class BroadcastSettings
{
public:
    struct ReadError
    {
        int step = 0; // the start-up step that failed
        QString description;
    };

    static inline const QString NoticeBoardStyle = QStringLiteral("1");
    static inline const QString BalloonStyle = QStringLiteral("2");

    // tsSound and teXiao must hold numbers; anything else is a start-up error.
    static std::optional<BroadcastSettings> read(const SystemClass& ini, ReadError* error = nullptr);

    QString style() const { return m_style; }
    void setStyle(const QString& style) { m_style = style; }
    bool voiceOn() const { return m_voiceOn; }
    void setVoiceOn(bool on) { m_voiceOn = on; }
    bool effectOn() const { return m_effectOn; }
    void setEffectOn(bool on) { m_effectOn = on; }

    // Writes tsSound alone (the voice entry does so at once).
    bool writeVoice(const SystemClass& ini) const;
    // Writes tsStyle, tsSound and teXiao (on exit).
    bool writeAll(const SystemClass& ini) const;

    QString voiceActionText() const;                    // what a click on the voice entry does
    QString effectActionText() const;                   // what a click on the effect entry does
    QString styleEntryText(const QString& style) const; // with "●" when it is the chosen style

private:
    QString m_style;
    bool m_voiceOn = true;
    bool m_effectOn = true;
};
