#pragma once
// Principal stresses of a symmetric 3D stress tensor in the geographic frame E (east),
// N (north), V (vertical, upward), and the way back from principal stresses to a tensor.
//
// Directions are two angles in degrees: phai, the azimuth measured from E towards N, and
// theta, measured from the upward vertical down towards the horizontal plane; the unit
// vector is (sin theta cos phai, sin theta sin phai, cos theta). A principal stress names an
// axis, not an oriented vector: the forward computation reports its upward (or horizontal)
// end, theta in [0, 90.0002], phai in [0, 360).
//
// All arithmetic is in Double; the rotations stop relative to the tensor's own size.
// A result too large for a Double raises RunTimeError (overflow); nothing returns inf or nan.

#include <array>
#include <cstddef>

namespace tobu::stress {

// Components in the order E, N, V.
using Vector3 = std::array<double, 3>;
// Rows of three components.
using Matrix3 = std::array<Vector3, 3>;

struct StressTensorENV {
    double sigE = 0.0;
    double sigN = 0.0;
    double sigV = 0.0;
    double tauEN = 0.0;
    double tauNV = 0.0;
    double tauVE = 0.0;
};

struct PrincipalStress {
    double value = 0.0;
    double phai = 0.0;  // degrees
    double theta = 0.0; // degrees
};

// s1 >= s2 >= s3. rotations counts the Jacobi rotations the forward computation took
// (0 for a tensor without shear, 100 when it stopped without converging).
struct PrincipalSet {
    PrincipalStress s1;
    PrincipalStress s2;
    PrincipalStress s3;
    int rotations = 0;
};

struct AxisAngles {
    double phai = 0.0;  // degrees
    double theta = 0.0; // degrees
};

// Eigenvalue k belongs to eigenvector k (a unit row vector).
struct EigenSystem3 {
    std::array<double, 3> values{};
    Matrix3 vectors{};
    int rotations = 0;
    bool converged = false; // false when the 100th rotation left a pivot above rounding
};

// Row E = (sigE, tauEN, tauVE), row N = (tauEN, sigN, tauNV), row V = (tauVE, tauNV, sigV).
Matrix3 tensorMatrix(const StressTensorENV& tensor);

// Classical Jacobi method on a symmetric matrix: rotates on the largest off-diagonal element
// (pairs scanned (1,2), (1,3), (2,3), a later one only when strictly larger) until it is no
// more than two unit round-offs of the matrix's Frobenius norm, at most 100 rotations. The
// test is relative, so the same tensor in other units gives the same directions. Diagonal
// elements equal to within rounding of the pivot take the fixed angle 0.785398.
EigenSystem3 jacobiEigen3(const Matrix3& matrix);

// The angles of the axis through (l, m, n), of any nonzero length. A zero vector raises
// overflow (0/0). theta comes out in [0, 90.0002] and phai in (-90, 270.0007].
AxisAngles anglesFromDirection(const Vector3& direction);

// The unit vector of a direction given in degrees.
Vector3 directionFromAngles(double phai, double theta);

// Which eigenvalues become s1, s2 and s3 (indices 0..2, in that order): s3 is the smallest,
// the lowest index among equal smallest; of the other two, the later one is s1 only when it
// is strictly larger.
std::array<std::size_t, 3> orderEigenvalues(const std::array<double, 3>& values);

// Forward direction: tensor to principal stresses, phai shifted into [0, 360).
PrincipalSet computePrincipalStresses3D(const StressTensorENV& tensor);

// Inverse direction: S = s1 d1 d1' + s2 d2 d2' + s3 d3 d3', d3 = d1 x d2 (not normalised).
// Neither the order of the values nor the perpendicularity of d1 and d2 is checked.
StressTensorENV tensorFromPrincipalStresses(double s1, double s2, double s3, double phai1,
                                            double theta1, double phai2, double theta2);

// a x b.
Vector3 crossProduct(const Vector3& a, const Vector3& b);

} // namespace tobu::stress
