// The health plugin's commands through the shell's bridge: the names and arguments the plugin reads.
import { afterEach, describe, expect, it } from "vitest";
import { installFakeBridge, type FakeBridge } from "../test/fakeBridge";
import { healthkit } from "./index";

let bridge: FakeBridge | undefined;
afterEach(() => bridge?.uninstall());

describe("the health plugin", () => {
  it("asks for authorization and queries samples by their command names and arguments", async () => {
    bridge = installFakeBridge();
    bridge.handle("plugin:healthkit|request_health_authorization", () => true);
    bridge.handle("plugin:healthkit|query_health_data", () => [{ start: "2026-03-09T08:00:00.000Z", value: 12 }]);
    expect(await healthkit.requestHealthAuthorization(["steps", "sleep"])).toBe(true);
    const query = { dataType: "steps", start: "2026-03-02T12:00:00.000Z", end: "2026-03-09T12:00:00.000Z" };
    expect(await healthkit.queryHealthData(query)).toEqual([{ start: "2026-03-09T08:00:00.000Z", value: 12 }]);
    expect(bridge.calls).toEqual([
      { cmd: "plugin:healthkit|request_health_authorization", args: { types: ["steps", "sleep"] } },
      { cmd: "plugin:healthkit|query_health_data", args: query },
    ]);
  });
});
