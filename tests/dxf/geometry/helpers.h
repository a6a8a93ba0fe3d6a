// Fixtures of the geometry tests and the values ezdxf computed from them
// (fixtures/expected.json, written by fixtures/make_fixtures.py).
#pragma once

#include "dxf/dxf.h"
#include "dxf/geometry/math.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace geo_test {

inline QString fixture(const QString &name)
{
    return QStringLiteral(ZV_TEST_DIR "/fixtures/") + name;
}

inline const QJsonObject &expected()
{
    static const QJsonObject root = [] {
        QFile f(fixture(QStringLiteral("expected.json")));
        if (!f.open(QIODevice::ReadOnly))
            return QJsonObject();
        return QJsonDocument::fromJson(f.readAll()).object();
    }();
    return root;
}

inline dxf::Vec3 vec(const QJsonValue &v)
{
    const QJsonArray a = v.toArray();
    return {a.at(0).toDouble(), a.at(1).toDouble(), a.at(2).toDouble()};
}

inline dxf::Handle handle(const QJsonValue &v)
{
    return v.toString().toULongLong(nullptr, 16);
}

inline const dxf::Entity *entity(const dxf::Document &doc, const QJsonValue &h)
{
    return dynamic_cast<const dxf::Entity *>(doc.by_handle(handle(h)));
}

inline void expect_vec_near(const char *file, int line, const dxf::Vec3 &a, const dxf::Vec3 &b, double tol)
{
    SCOPED_TRACE(testing::Message() << file << ":" << line);
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

// Braced initialisers inside the arguments are fine (variadic macro).
#define EXPECT_VEC_NEAR(...) geo_test::expect_vec_near(__FILE__, __LINE__, __VA_ARGS__)

} // namespace geo_test
