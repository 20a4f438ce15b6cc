// The test transport answers every call of the shared SQL contract exactly as the native service must.
import { afterEach, describe, expect, it } from "vitest";
import contract from "../../manifest/contracts/sql.json";
import { invoke } from "../native";
import { installFakeBridge, type FakeBridge } from "./fakeBridge";
import { installSqlTransport, type SqlTransport } from "./sqlTransport";

interface Step {
  cmd: string;
  args: Record<string, unknown>;
  answer?: unknown;
  error?: boolean;
}

const cases = contract.cases as { name: string; steps: Step[] }[];

let bridge: FakeBridge | undefined;
let transport: SqlTransport | undefined;
afterEach(() => {
  transport?.closeAll();
  bridge?.uninstall();
});

describe("SQL contract through the test transport", () => {
  it.each(cases.map((c) => [c.name, c.steps] as const))("%s", async (_name, steps) => {
    bridge = installFakeBridge();
    transport = installSqlTransport(bridge);
    for (const [index, step] of steps.entries()) {
      const outcome = await invoke(step.cmd, step.args).then(
        (value) => ({ value }),
        (error: unknown) => ({ error }),
      );
      if (step.error) expect(outcome, `step ${index + 1} must fail`).toHaveProperty("error");
      else expect(outcome, `step ${index + 1}`).toEqual({ value: step.answer });
    }
  });
});
