// The orb's GLSL ES 1.0 programs: glowing round points with a depth fade, for dark or light backgrounds.

export const orbVertexShader = `
precision highp float;
attribute vec3 aPosition;
attribute float aSize;
uniform mat4 uProjection;
uniform mat4 uView;
uniform mat4 uOrientation;
uniform float uPixelRatio;
varying float vFade;

void main() {
  vec4 viewPosition = uView * uOrientation * vec4(aPosition, 1.0);
  float depth = -viewPosition.z;
  gl_Position = uProjection * viewPosition;
  gl_PointSize = clamp(aSize * uPixelRatio * 8.0 / max(depth, 0.1), 1.5, 8.0);
  vFade = 1.0 - 0.45 * clamp((depth - 7.0) / 8.0, 0.0, 1.0);
}
`;

// smoothstep with edge0 > edge1 is undefined in GLSL ES, so the falling mask is written as 1 − rising.
export const orbFragmentShader = `
precision mediump float;
uniform vec3 uColour;
uniform float uLight;
varying float vFade;

void main() {
  float r = length(gl_PointCoord - vec2(0.5));
  if (r > 0.5) discard;
  float mask = 1.0 - smoothstep(0.0, 0.5, r);
  if (uLight > 0.5) {
    gl_FragColor = vec4(uColour * vFade, mask * 0.85);
  } else {
    gl_FragColor = vec4(uColour * vFade * mask * 14.0, 0.0);
  }
}
`;
