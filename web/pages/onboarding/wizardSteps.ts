// The wizard's steps and the way between them; the name step drops out when a name is already stored.

export type WizardStep = 1 | 2 | 3 | 4 | 5;

export function flowSteps(hasName: boolean): WizardStep[] {
  return hasName ? [1, 3, 4, 5] : [1, 2, 3, 4, 5];
}

export function stepAfterWelcome(hasName: boolean): WizardStep {
  return hasName ? 3 : 2;
}

export function stepBefore(step: WizardStep, hasName: boolean): WizardStep {
  switch (step) {
    case 1:
    case 2:
      return 1;
    case 3:
      return hasName ? 1 : 2;
    case 4:
      return 3;
    case 5:
      return 4;
  }
}
