// Kept between requests for this area: permit applications.

export interface PermitApplication {
  id: string;
  userId: string;
  permitTypeId: string;
  permitTypeName: string;
  formData: Record<string, string>;
  completenessScore: number;
  submittedAt: string;
}

export interface SecondState {
  permitApplications: PermitApplication[];
}

export function emptySecondState(): SecondState {
  return {
    permitApplications: [],
  };
}
