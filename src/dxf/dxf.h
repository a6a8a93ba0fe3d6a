// The DXF library in one include: reading entry points, document model and
// all entity types.
#pragma once

#include "dxf/document.h"
#include "dxf/entities_basic.h"
#include "dxf/entities_block_ref.h"
#include "dxf/entities_curve.h"
#include "dxf/entities_hatch.h"
#include "dxf/entities_polyline.h"
#include "dxf/entities_raster.h"
#include "dxf/entities_text.h"
#include "dxf/reader.h"
