// The DXF library in one include: reading entry points, document model and
// all entity types.
#pragma once

#include "dxf/entities/document.h"
#include "dxf/entities/entities_basic.h"
#include "dxf/entities/entities_block_ref.h"
#include "dxf/entities/entities_curve.h"
#include "dxf/entities/entities_hatch.h"
#include "dxf/entities/entities_polyline.h"
#include "dxf/entities/entities_raster.h"
#include "dxf/entities/entities_text.h"
#include "dxf/entities/reader.h"
