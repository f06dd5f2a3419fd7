#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Cuts a fuzz input into fields. A text field ends at its maximum length or at a backslash
// followed by any other byte ("\\" stands for one backslash), so the fuzzer can grow and end
// fields by mutation, and a seed file stays readable: "user\ showtime\ 1\ [user]...".
class FuzzInput
{
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    std::string takeText(std::size_t maxLength)
    {
        std::string text;
        while (m_pos < m_size && text.size() < maxLength) {
            const char c = char(m_data[m_pos++]);
            if (c == '\\' && m_pos < m_size) {
                if (char(m_data[m_pos++]) != '\\')
                    break;
            }
            text.push_back(c);
        }
        return text;
    }

    // One byte; 0 when the input is used up.
    std::uint8_t takeByte() { return m_pos < m_size ? m_data[m_pos++] : 0; }

    std::string takeRest()
    {
        std::string rest(reinterpret_cast<const char*>(m_data) + m_pos, m_size - m_pos);
        m_pos = m_size;
        return rest;
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};
