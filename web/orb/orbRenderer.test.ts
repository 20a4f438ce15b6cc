// The orb's WebGL layer: failed compiles and links, the GL objects it keeps and frees, one draw a frame.
import { afterEach, describe, expect, it, vi } from "vitest";
import { createOrbRenderer } from "./orbRenderer";
import { OrbSimulation } from "./simulation";
import { seededRandom } from "./randomSource";
import { FakeWebGL, type FakeWebGLOptions } from "./testing/fakeWebGL";

function setUp(options: FakeWebGLOptions = {}) {
  const gl = new FakeWebGL(options);
  const simulation = new OrbSimulation(50, seededRandom(1));
  return { gl, simulation, renderer: createOrbRenderer(gl.asContext(), simulation) };
}

describe("createOrbRenderer", () => {
  afterEach(() => vi.restoreAllMocks());

  it("logs a failed compile and lets the link decide", () => {
    const error = vi.spyOn(console, "error").mockImplementation(() => {});
    const { renderer } = setUp({ failCompile: true });
    expect(error).toHaveBeenCalledWith("Shader compile:", "ERROR: 0:1: syntax error");
    expect(renderer).toBeDefined();
  });

  it("logs a failed link, frees what it made and draws nothing", () => {
    const error = vi.spyOn(console, "error").mockImplementation(() => {});
    const { gl, renderer } = setUp({ failLink: true });
    expect(error).toHaveBeenCalledWith("Shader link:", "link failed");
    expect(renderer).toBeUndefined();
    expect(gl.live.size).toBe(0);
  });

  it("keeps only the program and two buffers, and frees them on dispose", () => {
    const { gl, renderer } = setUp();
    expect([...gl.live].map((o) => o.kind).sort()).toEqual(["buffer", "buffer", "program"]);
    renderer!.dispose();
    expect(gl.live.size).toBe(0);
  });

  it("fits the viewport to the drawing buffer the browser gave, not the size asked for", () => {
    const { gl, renderer } = setUp({ drawingBufferWidth: 4096, drawingBufferHeight: 2160 });
    renderer!.fitDrawingBuffer();
    expect(gl.viewports).toEqual([[4096, 2160]]);
  });

  it.each([
    [false, [1, 1]],
    [true, [0x0302, 0x0303]],
  ])("blends for a light background %s with %j", (isLight, blend) => {
    const { gl, renderer } = setUp();
    renderer!.draw(isLight, 1);
    renderer!.draw(isLight, 1);
    expect(gl.blendFuncs).toEqual([blend]);
  });

  it("uploads the current positions and draws every particle in one call", () => {
    const { gl, simulation, renderer } = setUp();
    simulation.positions[0] = 9;
    renderer!.draw(false, 2);
    expect(gl.draws).toEqual([50]);
    expect(gl.uploads[0]![0]).toBe(9);
  });
});
