// The shape catalogue and generated shapes: flat x, y, z lists, the same points for the same name.
// @vitest-environment node
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { send, startTestStandin, type TestStandin } from "../test/harness";
import { kPointCount } from "./pointSets";

let standin: TestStandin;
beforeAll(async () => {
  standin = await startTestStandin();
});
afterAll(() => standin.close());

const positionsOf = async (path: string) =>
  ((await (await send(standin, "GET", path)).json()) as { positions: number[] }).positions;

describe("shapes", () => {
  it("lists the catalogue and serves each entry's points", async () => {
    const { shapes } = (await (await send(standin, "GET", "/shapes/catalog")).json()) as { shapes: { name: string }[] };
    expect(shapes.map((s) => s.name)).toEqual(["rocket", "tree", "mountain", "crown", "house"]);
    for (const { name } of shapes) {
      const positions = await positionsOf(`/shapes/catalog?name=${name}`);
      expect(positions).toHaveLength(3 * kPointCount);
      // Inside the orb's view: the resting sphere has radius 2.
      expect(Math.max(...positions.map(Math.abs))).toBeLessThan(2.5);
    }
  });

  it("generates the same points for a name every time and other points for another name", async () => {
    const wolf = await positionsOf("/shapes/generate?name=wolf");
    expect(wolf).toHaveLength(3 * kPointCount);
    expect(wolf.every(Number.isFinite)).toBe(true);
    expect(await positionsOf("/shapes/generate?name=Wolf")).toEqual(wolf);
    expect(await positionsOf("/shapes/generate?name=rocket_ship")).not.toEqual(wolf);
  });

  it.each([
    ["/shapes/catalog?name=wolf", 404],
    ["/shapes/generate", 400],
    ["/shapes/generate?name=torus-knot", 400],
    ["/shapes/generate?name=", 400],
  ])("answers %s with %i", async (path, status) => {
    const response = await send(standin, "GET", path);
    expect(response.status).toBe(status);
    expect(await response.json()).toHaveProperty("error");
  });
});
