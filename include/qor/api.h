/* The export marker. The calling conventions are described in qor.h. */
#ifndef QOR_API_H
#define QOR_API_H

#include <stdint.h>

#ifdef __cplusplus
#define QOR_LINKAGE extern "C"
#else
#define QOR_LINKAGE extern
#endif

#if !defined(_WIN32)
#define QOR_API QOR_LINKAGE __attribute__((visibility("default")))
#elif defined(QOR_STATIC)
#define QOR_API QOR_LINKAGE
#elif defined(QOR_BUILDING)
#define QOR_API QOR_LINKAGE __declspec(dllexport)
#else
#define QOR_API QOR_LINKAGE __declspec(dllimport)
#endif

#endif
