// The name a credential's type is shown under: "VerifiableSkillCredential" reads "Skill".

const fallback = "Credential";

export function credentialDisplayName(vcType: string | undefined): string {
  const core = (vcType || fallback).replace(/^Verifiable/, "").replace(/Credential$/, "").trim() || fallback;
  return core
    .replace(/([a-z0-9])([A-Z])/g, "$1 $2")
    .replace(/[_-]+/g, " ")
    .trim();
}
