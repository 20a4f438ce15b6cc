// Column-major 4×4 matrices for the orb's camera, written in place so frames allocate nothing.

export const CAMERA_DISTANCE = 10;

export function writePerspective(out: Float32Array, fovY: number, aspect: number, near: number, far: number) {
  const f = 1 / Math.tan(fovY / 2);
  out.fill(0);
  out[0] = f / aspect;
  out[5] = f;
  out[10] = (far + near) / (near - far);
  out[11] = -1;
  out[14] = (2 * far * near) / (near - far);
}

/** The camera CAMERA_DISTANCE units in front of the origin, looking at it. */
export function writeView(out: Float32Array): void {
  out.fill(0);
  out[0] = out[5] = out[10] = out[15] = 1;
  out[14] = -CAMERA_DISTANCE;
}

/** The turn about the vertical axis: x′ = x·cos a + z·sin a, z′ = −x·sin a + z·cos a. */
export function writeTurn(out: Float32Array, angle: number): void {
  const c = Math.cos(angle);
  const s = Math.sin(angle);
  out.fill(0);
  out[0] = c;
  out[2] = -s;
  out[5] = 1;
  out[8] = s;
  out[10] = c;
  out[15] = 1;
}
