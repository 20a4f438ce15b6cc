// The identity tab's names of credential types.
import { describe, expect, it } from "vitest";
import { credentialDisplayName } from "./credentialName";

describe("what the wallet shows", () => {
  it.each([
    ["VerifiableSkillCredential", "Skill"],
    ["proof_of_address", "proof of address"],
    ["VerifiableCredential", "Credential"],
    ["", "Credential"],
    [undefined, "Credential"],
    ["CourseCompletion2026Credential", "Course Completion2026"],
    ["age-over--18", "age over 18"],
  ])("a credential of type %j is named %j", (type, name) => {
    expect(credentialDisplayName(type)).toBe(name);
  });
});
