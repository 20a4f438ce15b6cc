// The part of the view the cloud can cover. Where one drawing-buffer pixel is one CSS pixel, the canvas
// draws only a square about the view's centre that holds every point, shown at its own size in the middle
// of its box: the rest of a dark view is the black the page shows behind it, and a software GL fills
// and composites a tenth of the pixels of a desktop window.
import { CAMERA_DISTANCE } from "./orbMatrices";

/** The widest a point is drawn (pixels), as the vertex shader clamps it, and a pixel to spare. */
const POINT_MARGIN = 5;
/** Sides move in steps of this many pixels, so that a breathing cloud does not resize the canvas. */
const SIDE_STEP = 64;
/** Past this distance from the centre a point comes close enough to the camera to fill the view. */
const FARTHEST_FOR_REGION = CAMERA_DISTANCE * 0.8;

/**
 * The side in pixels of the square about the centre of a view `viewHeight` pixels tall, with vertical
 * field of view `fieldOfView`, that holds every point within `radius` of the cloud's centre; undefined
 * when no square smaller than the view would.
 */
export function regionSide(radius: number, viewHeight: number, fieldOfView: number): number | undefined {
  if (!(radius < FARTHEST_FOR_REGION)) return undefined;
  // The sphere of that radius seen from the camera: the tangent of its half angle, over the view's.
  const tangent = radius / Math.sqrt(CAMERA_DISTANCE * CAMERA_DISTANCE - radius * radius);
  const half = (tangent / Math.tan(fieldOfView / 2)) * (viewHeight / 2) + POINT_MARGIN;
  return Math.ceil((2 * half) / SIDE_STEP) * SIDE_STEP;
}

/**
 * A region's extent along a view `full` pixels long: `side` or the whole view, whichever is less, with
 * as many pixels left on either side so that it sits on whole pixels in the middle.
 */
export function regionExtent(side: number, full: number): number {
  if (side >= full) return full;
  return side % 2 === full % 2 ? side : side + 1;
}

/**
 * The side to draw next, from the side drawn now and the side the cloud wants (undefined: the whole
 * view): larger at once, smaller only once two steps would go, so that a cloud on the edge of a step
 * keeps its canvas.
 */
export function nextRegionSide(current: number | undefined, wanted: number | undefined): number | undefined {
  if (current === undefined || wanted === undefined) return wanted;
  return wanted > current || wanted <= current - 2 * SIDE_STEP ? wanted : current;
}
